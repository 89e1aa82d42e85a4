#pragma once
// The small wait window shown while chosen files are read: it adds the
// handed-over paths to the source list a moment after it appears, turning
// a spinner in its text meanwhile, and closes itself when done.
#include <QDialog>
#include <QStringList>
#include <functional>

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

    // The paths the next showing hands to `add`, which adds them to the list.
    void SetFileList(const QStringList& paths, std::function<void(const QStringList&)> add = {});

    void Timer1Timer();
    void Timer2Timer();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QStringList fileList;
    std::function<void(const QStringList&)> addFiles;
    int step = 1;
};

extern TFrmInitFileForm* FrmInitFileForm;
