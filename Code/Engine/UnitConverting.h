#pragma once
// The progress dialog: which file is being converted, a per-file and a batch
// bar, the counter, a busy text and the encoder's latest text, and the two
// ways of stopping a batch (the Stop button and the close box).
#include <QPointer>
#include <QWidget>

#include "Engine/ProgressReading.h"

class PictureButton;
class QAction;
class QLabel;
class QProgressBar;
class QStatusBar;
class QTimer;

class TfrmConverting : public QWidget {
    Q_OBJECT

public:
    explicit TfrmConverting(QWidget* parent = nullptr);

    // The window the dialog is centred on and stays above; it is no child of
    // it, so that disabling that window during a batch leaves the dialog usable.
    void SetOwnerWindow(QWidget* owner);

    // Panel 0 of statState: the block of encoder output relayed last, as it
    // came; the panel shows its latest line.
    QString StatusText() const { return statusText; }
    void SetStatusText(const QString& text);

    // A file of the batch begins: the per-file bar empties and the dialog
    // shows, and the batch counts as running.
    void ShowForFile(const TBatchFigures& latest);
    // The batch is over: the dialog goes and the batch counts as ended.
    void HideAfterBatch();
    // The file is converted: the per-file bar shows its end, also when the
    // encoder was done before it reported any progress.
    void FinishFileBar(const TBatchFigures& latest);
    // A block of encoder output: shown, then the bars refreshed from the
    // batch's figures.
    void ShowEncoderBlock(const QString& text, const TBatchFigures& latest);

    // The busy text's step, restarted on every show.
    int SpinnerStep = 0;

    void FormShow();
    void tmrChangingTimer();
    void actRefreshProgressExecute();
    void btnStopClick();
    // The close box: asks, and stops the batch on Yes; whether it did.
    bool FormClose();

Q_SIGNALS:
    // While a batch runs the window it was started from is disabled.
    void BatchRunning(bool running);
    // The user confirmed a stop, with the Stop button (which also skips the
    // after-batch actions) or the close box. The dialog is hidden already.
    void StopAsked(bool byStopButton);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* imgBackground;
    QLabel* lblInfo;
    QLabel* lblCurConvertFileL;
    QLabel* lblCurFileName;
    QLabel* lblAsked;
    QLabel* lblTotalFile;
    QProgressBar* pbTotal;
    QLabel* lblCurprog;
    QProgressBar* ProgressBar1;
    QLabel* lblPercent;
    // The time the batch still needs, once its encoders have shown a pace.
    QLabel* lblTimeLeft;
    PictureButton* btnStop;
    QStatusBar* statState;
    QTimer* tmrChanging;
    QAction* actRefreshProgress;
    QLabel* statStatePanel;
    QString statusText;
    QPointer<QWidget> ownerWindow;
    // What the batch told the dialog last.
    TBatchFigures figures;

    void ShowTimeLeft();
    // What both ways of stopping do: the dialog goes and the stop is announced.
    void EndBatch(bool byStopButton);
};

extern TfrmConverting* frmConverting;
