#pragma once
// The small wait window shown while chosen files are read: it adds the
// handed-over paths to the source list a moment after it appears, turning
// a spinner in its text meanwhile, and closes itself when done.
#include <QDialog>
#include <QStringList>

class QLabel;
class QTimer;

class TFrmInitFileForm : public QDialog {
    Q_OBJECT

public:
    explicit TFrmInitFileForm(QWidget* parent = nullptr);
    ~TFrmInitFileForm() override;

    QLabel* lblInfo;
    QTimer* Timer1;  // 1000 ms: the spinner
    QTimer* Timer2;  // 300 ms, once: the work

    // The paths the next showing adds.
    void SetFileList(const QStringList& paths);

    void Timer1Timer();
    void Timer2Timer();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QStringList fileList;
    int step = 1;
};

extern TFrmInitFileForm* FrmInitFileForm;
