// TBatch: every checked row in turn, with the encoder worker, the wait for the
// encoder this program started, the after-batch actions and the report of the
// files that did not convert; and TCustomProc::ConvertAll, which hands a
// batch over to it.
#include "Engine/JobLoop.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <algorithm>

#include "Common/EventWait.h"
#include "Common/FileNames.h"
#include "Common/PlatformErrors.h"
#include "Common/ProcessEnd.h"
#include "Common/TextRules.h"
#include "Common/UnitCommonLib.h"
#include "Common/UnitCustomProc.h"
#include "Common/UtilityObjects.h"
#include "Engine/AdvanceSystem.h"
#include "Engine/BatchEndNotice.h"
#include "Engine/CommandBuilder.h"
#include "Engine/EncoderStart.h"
#include "Engine/OutputCheck.h"
#include "Platform/ErrorBox.h"
#include "Platform/SystemActions.h"

namespace {

// The pauses before and after an encoder starts (Engine/TimeLeft.h). They
// pass in the event loop: the progress dialog repaints and its Stop button
// answers meanwhile.
constexpr int PauseBeforeStartMs = FilePauseBeforeStartMs;
constexpr int PauseAfterStartMs = FilePauseAfterStartMs;
// How often the end of the encoder is looked for; a stop is answered in
// well under a fifth of a second.
constexpr int EncoderPollMs = 100;
constexpr int WorkerWaitSliceMs = 20;

// The encoder writes into a hidden partial file beside the output and names
// it the output only when it is complete. A stopped file leaves neither: an
// encoder that was killed could not clean up after itself.
void RemoveStoppedOutput(const QString& outputPath) {
    if (outputPath.isEmpty()) return;
    QFile::remove(outputPath);
    QFile::remove(PartialPathOf(outputPath));
}

// Enough of the end of a file's encoder output to hold its last lines.
constexpr qsizetype KeptOutputChars = 4096;

// Why the file just converted does not count as converted; empty when it does.
// A failed encoder's own reason says more than its exit status; an encoder
// ended by a signal had no say in its end.
QString FileFault(const TEncoderExit& exit, const QString& encoderReason, const QString& outputPath,
                  const QString& askedSeconds) {
    if (!exit.Started) return QStringLiteral("the encoder could not be started");
    if (exit.Exited && exit.ExitCode != 0 && !encoderReason.isEmpty()) return encoderReason;
    if (!exit.Succeeded())
        return (exit.Exited ? QStringLiteral("the encoder ended with ") : QStringLiteral("the encoder ")) +
               exit.Describe();
    return OutputFault(outputPath, askedSeconds);
}

// A row's cut for the time left; a cell that cannot be read counts as no
// time, the file fails on its own later.
double CutOfRow(const TBatchRow& row) {
    if (!row.Checked) return 0;
    try {
        return static_cast<double>(std::max<int64_t>(Text::CutSeconds(row.StartTime, row.EndTime), 0));
    } catch (const std::exception&) {
        return 0;
    }
}

// Tells the desktop how the batch went, unless someone was looking at the
// program's windows as it ended and nothing failed.
void TellBatchEnded(bool watched, int converted, int failed, const QString& outputFolder) {
    if (!NoticeWanted(watched, failed)) return;
    const TBatchEndNotice notice = BatchEndNotice(converted, failed);
    systemActions().notify(notice.Summary, notice.Body, outputFolder);
}

void WarnNothingTicked() {
    TCommonLib::ShowMessageBox(QCoreApplication::translate("JobLoop", "Please tick the files to convert."),
                               1);
}

void ReportFailures(const QStringList& failures) {
    if (failures.isEmpty()) return;
    TCommonLib::ShowMessageBox(
        QCoreApplication::translate("JobLoop", "These files could not be converted:\n\n%1")
            .arg(failures.join('\n')),
        1);
}

}  // namespace

bool TCommonLib::WarnEmptyList() const {
    return ShowMessageBox(
        QCoreApplication::translate("JobLoop", "Please add media files you want to convert into the list."),
        1);
}

void TCustomProc::ConvertAll(TBatchRun& batch) {
    batch.Run();
}

TBatch::TBatch(QList<TBatchRow> rows, TCommandSettings settings, TAfterBatchChoices afterBatch,
               QString programFolder)
    : rows(std::move(rows)),
      settings(std::move(settings)),
      afterBatch(afterBatch),
      programFolder(std::move(programFolder)) {
    checkedCount = static_cast<int>(std::count_if(this->rows.cbegin(), this->rows.cend(),
                                                  [](const TBatchRow& row) { return row.Checked; }));
    for (const TBatchRow& row : this->rows) cuts << CutOfRow(row);
}

TBatch::~TBatch() = default;

TBatchFigures TBatch::Figures() const {
    TBatchPace pace;
    pace.EncodedSeconds = encodedSeconds;
    pace.CurrentFileWallSeconds = encoderClock.isValid() ? encoderClock.elapsed() / 1000.0 : 0;
    pace.EncodingWallSeconds = encodingWallSeconds + pace.CurrentFileWallSeconds;
    for (qsizetype later = rowIndex + 1; later < rows.size(); ++later)
        if (rows.at(later).Checked) pace.LaterCuts << cuts.at(later);
    const QString megabytes = request.FitMegabytes ? QString::number(*request.FitMegabytes) : QString();
    const QString lufs = request.LoudnessLufs ? QString::number(*request.LoudnessLufs) : QString();
    return {request.Input, checkedCount, filesDone, duration, refreshCount, pace, AskedText(megabytes, lufs)};
}

void TBatch::RelayEncoderOutput(const QString& text) {
    // Queued, never blocking: the job loop may be waiting for this worker.
    QMetaObject::invokeMethod(
        this, [this, text] { TakeEncoderBlock(text); }, Qt::QueuedConnection);
}

void TBatch::TakeEncoderBlock(const QString& text) {
    outputOfFile = (outputOfFile + text).right(KeptOutputChars);
    for (const QString& note : TakeEncoderNotes(unfinishedLine, text))
        AppFunc->WriteLog(request.Input + ": " + note);
    ++refreshCount;
    Q_EMIT Progress(text, Figures());
}

// While the worker finishes, its hand-offs are served, and the last ones it
// posted are taken before the loop counts the file.
TEncoderExit TBatch::ReleaseWorker() {
    while (!worker->wait(QDeadlineTimer(WorkerWaitSliceMs))) QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    const TEncoderExit exit = worker->Exit;
    worker.reset();
    return exit;
}

QString TBatch::ConvertFile(const TBatchRow& row) {
    const QString& source = row.Path;
    const Command::TComposedRequest composed = Command::ComposeRequest(
        settings, {row.Path, row.StartTime, row.EndTime}, programFolder, *FileFunc, *AppFunc);
    startTime = composed.StartTime;
    duration = composed.Duration;
    request = composed.Request;
    outputFolder = composed.OutputFolder;
    AppFunc->WriteLog("parameter: " + CommandText(request));
    refreshCount = 0;
    Q_EMIT FileStarting(Figures());
    ServeEventsFor(PauseBeforeStartMs);

    // A stop that came during the pause must not start the encoder: the user
    // would see a stopped batch convert one more file.
    if (stopped) return QString();
    const TEncoderStart start(request, composed.RequestedOutput, source, *FileFunc);
    AppFunc->WriteLog("start: " + CommandText(start.Request()));
    outputOfFile.clear();
    unfinishedLine.clear();
    worker = std::make_unique<TAdvanceSystem>(
        Arguments(start.Request()), [this](const QString& text) { RelayEncoderOutput(text); }, programFolder);
    worker->start();
    encoderClock.start();
    ServeEventsFor(PauseAfterStartMs);
    while (worker->EncoderAlive()) ServeEventsFor(EncoderPollMs);
    const TEncoderExit exit = ReleaseWorker();
    encodedSeconds += duration.toDouble();
    encodingWallSeconds += encoderClock.elapsed() / 1000.0;
    encoderClock.invalidate();

    // A file ended by a stop is the user's choice, not a failure; what it
    // wrote is no complete file.
    const QString& outputPath = start.OutputPath();
    if (stopped) {
        RemoveStoppedOutput(outputPath);
        return QString();
    }
    const QString reason = EncoderReason(outputOfFile, QFileInfo(request.Encoder).fileName());
    QString fault = FileFault(exit, reason, outputPath, AvailableSeconds(duration, startTime, source));
    if (fault.isEmpty()) {
        ++convertedCount;
        Q_EMIT FileConverted(Figures());
        return QString();
    }
    AppFunc->WriteLog("Conversion failed: " + source + " -> " + fault +
                      " | last encoder text: " + LatestLine(outputOfFile));
    return fault;
}

void TBatch::Run() {
    running = true;
    QStringList failures;
    // Whatever goes wrong, the batch ends with the window usable again.
    auto endBatch = qScopeGuard([this] {
        running = false;
        Q_EMIT Ended();
    });
    if (rows.isEmpty()) {
        CommonLib->WarnEmptyList();
    } else if (checkedCount == 0) {
        // A batch of no file converts nothing, so nothing may follow it
        // either: no folder is opened and the computer is not switched off.
        WarnNothingTicked();
    } else {
        for (rowIndex = 0; rowIndex < rows.size() && !stopped; ++rowIndex) {
            const TBatchRow& row = rows.at(rowIndex);
            if (!row.Checked) continue;
            QString fault;
            try {
                fault = ConvertFile(row);
            } catch (const std::exception& error) {
                // An error with one file (a stored value that cannot be read,
                // a log that cannot be written) fails that file, not the batch.
                fault = ErrorMessage(error);
                try {
                    AppFunc->WriteLog("Conversion failed: " + row.Path + " -> " + fault);
                } catch (const EPlatformError&) {
                    // The failure list names the file all the same.
                }
            }
            if (!fault.isEmpty()) {
                failures << QFileInfo(row.Path).fileName() + ": " + fault;
                ++filesFailed;
            }
            ++filesDone;
        }
        if (!stopRequested) RunAfterBatchActions();
        stopRequested = false;
    }
    endBatch.dismiss();
    completed = true;
    running = false;
    // Asked before the progress dialog goes, which leaves no window active
    // until the desktop activates the main window again.
    const bool watched = QApplication::activeWindow() != nullptr;
    Q_EMIT Ended();
    // A batch the user stopped ended before their eyes.
    if (checkedCount > 0 && !stopped) TellBatchEnded(watched, convertedCount, filesFailed, outputFolder);
    ReportFailures(failures);
}

void TBatch::RunAfterBatchActions() {
    if (afterBatch.ShowOutputFolder) CommonLib->OpenFolderInExplorer(outputFolder);
    // No settings are saved after a shutdown request; a refused one leaves
    // the program running as it was.
    if (afterBatch.Shutdown && CommonLib->ShutdownComputer()) EndProcessAtOnce();
}
