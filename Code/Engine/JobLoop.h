#pragma once
// A batch: the checked rows of the source list converted one after the other,
// from the values that stood when Convert was clicked. It owns its counters,
// its stop request and the worker of the file being converted, and tells the
// progress dialog its figures by signals.
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <memory>

#include "Common/BatchRun.h"
#include "Common/ConversionChoices.h"
#include "Engine/EncodeRequest.h"
#include "Engine/ProgressReading.h"

class TAdvanceSystem;
struct TEncoderExit;

class TBatch : public QObject, public TBatchRun {
    Q_OBJECT

public:
    // `programFolder` holds the encoders, with its trailing "/"; they run in it.
    TBatch(QList<TBatchRow> rows, TCommandSettings settings, TAfterBatchChoices afterBatch,
           QString programFolder);
    ~TBatch() override;
    TBatch(const TBatch&) = delete;
    TBatch& operator=(const TBatch&) = delete;

    // Converts every checked row in turn; then the after-batch actions and
    // the report of the files that did not convert. With no row checked it
    // only asks the user to tick some.
    void Run() override;
    // A stop asked for in the progress dialog: no further file starts and the
    // encoder of the file being converted is ended. The Stop button also
    // skips the after-batch actions.
    void Stop(bool skipAfterBatchActions);

    bool Running() const { return running; }
    // The files converted or tried so far, a stopped one included.
    int FilesDone() const { return filesDone; }
    int CheckedCount() const { return checkedCount; }
    // Whether the batch ran to its end with every file it tried converted.
    bool Succeeded() const { return completed && !stopped && filesDone > 0 && filesFailed == 0; }
    // The files that converted, judged so.
    int ConvertedCount() const { return convertedCount; }
    // Whether the after-batch actions are to be skipped; cleared when the
    // batch ends.
    bool StopRequested() const { return stopRequested; }
    // The request of the last file begun, as it was built.
    const TEncodeRequest& Request() const { return request; }

Q_SIGNALS:
    // A file begins: the dialog shows with the figures of the batch.
    void FileStarting(const TBatchFigures& figures);
    // A block of the encoder's output, on the user-interface thread.
    void Progress(const QString& block, const TBatchFigures& figures);
    // The file was converted, also when the encoder reported no progress.
    void FileConverted(const TBatchFigures& figures);
    // The batch is over, however it ended.
    void Ended();

private:
    // Converts the file of one row; why it does not count as converted,
    // empty when it does or when the batch was stopped.
    QString ConvertFile(const TBatchRow& row);
    // Called on the worker thread with each block of encoder output; hands
    // the block to the user-interface thread, never waiting for it.
    void RelayEncoderOutput(const QString& text);
    void TakeEncoderBlock(const QString& text);
    // Frees the worker once the last blocks it posted are taken.
    TEncoderExit ReleaseWorker();
    void RunAfterBatchActions();
    TBatchFigures Figures() const;

    const QList<TBatchRow> rows;
    const TCommandSettings settings;
    const TAfterBatchChoices afterBatch;
    const QString programFolder;

    int filesDone = 0;
    int filesFailed = 0;
    int checkedCount = 0;
    int convertedCount = 0;
    // Each row's cut in seconds (0 for an unticked row), for the time left.
    QList<double> cuts;
    // The cut seconds of the files the encoders have ended and the wall time
    // they took; the running encoder's clock.
    double encodedSeconds = 0;
    double encodingWallSeconds = 0;
    QElapsedTimer encoderClock;
    int rowIndex = 0;
    int refreshCount = 0;
    bool stopped = false;
    bool stopRequested = false;
    bool running = false;
    bool completed = false;
    QString startTime;
    QString duration;
    TEncodeRequest request;
    QString outputFolder;  // of the last file begun, prepared
    // The end of what the current file's encoder wrote: its last line for the
    // log of a failure, and its reason when it failed.
    QString outputOfFile;
    QString unfinishedLine;  // of the encoder's output, for its notes
    std::unique_ptr<TAdvanceSystem> worker;
};
