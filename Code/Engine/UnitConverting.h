#pragma once
// The progress dialog: which file is being converted, a per-file and a batch
// bar, the counter, a busy text and the encoder's latest text, and the two
// ways of stopping a batch (the Stop button and the close box).
#include <QWidget>

class PictureButton;
class QAction;
class QLabel;
class QLineEdit;
class QProgressBar;
class QStatusBar;
class QTimer;

class TfrmConverting : public QWidget {
    Q_OBJECT

public:
    explicit TfrmConverting(QWidget* parent = nullptr);

    QLabel* rzfrmshpConvertting;
    QLabel* lblInfo;
    QLabel* lblCurConvertFileL;
    QLabel* lblCurFileName;
    QLabel* lblTotalFilr;
    QProgressBar* pbTotal;
    QLabel* lblCurprog;
    QProgressBar* ProgressBar1;
    QLabel* lblPersent;
    PictureButton* btnStop;
    QLineEdit* edt1;
    QLineEdit* edt2;
    QStatusBar* statState;
    QTimer* tmrChanging;
    QAction* actRefreshProgress;

    // Panel 0 of statState: the block of encoder output relayed last, as it
    // came; the panel shows its latest line.
    QString StatusText() const { return statusText; }
    void SetStatusText(const QString& text);

    void FormShow();
    void tmrChangingTimer();
    void actRefreshProgressExecute();
    void btnStop1Click();
    void FormClose();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* statStatePanel;
    QString statusText;

    // What both ways of stopping do: the dialog goes, the main window comes
    // back, the job loop's row index moves past the last row, and the
    // encoder of the file being converted is ended.
    void EndBatch();
};

extern TfrmConverting* frmConverting;
// The busy text's step, restarted on every show.
extern int SpinnerStep;
