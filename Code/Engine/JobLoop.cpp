// TCustomProc::ConvertAll: every checked row in turn, with the progress dialog,
// the encoder worker, the wait for the encoder this program started, the
// after-batch actions and the report of the files that did not convert.
#include "Engine/JobLoop.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTreeWidget>

#include "Common/ConversionChoices.h"
#include "Common/EventWait.h"
#include "Common/FileNames.h"
#include "Common/PlatformErrors.h"
#include "Common/ProcessEnd.h"
#include "Common/SourceGrid.h"
#include "Common/TextRules.h"
#include "Common/UnitCommonLib.h"
#include "Common/UnitCustomProc.h"
#include "Common/UtilityObjects.h"
#include "Engine/AdvanceSystem.h"
#include "Engine/EncoderStart.h"
#include "Engine/OutputCheck.h"
#include "Engine/ProgressReading.h"
#include "Engine/UnitConverting.h"
#include "Platform/ErrorBox.h"

namespace {

// The pauses before and after an encoder starts. They pass in the event
// loop: the progress dialog repaints and its Stop button answers meanwhile.
constexpr int PauseBeforeStartMs = 2000;
constexpr int PauseAfterStartMs = 3000;
// How often the end of the encoder is looked for; a stop is answered in
// well under a fifth of a second.
constexpr int EncoderPollMs = 100;
constexpr int WorkerWaitSliceMs = 20;

// The last block the current file's encoder wrote, for the log of a failure.
QString LastBlockOfFile;

bool IsChecked(const QTreeWidgetItem* row) {
    return row->text(SourceGrid::dxtrlchkCheckStatus) == SourceGrid::CheckedText;
}

// Frees the worker. While it finishes, its hand-offs are served, and the last
// ones it posted are performed before the loop counts the file.
EncoderExit ReleaseWorker() {
    while (!EncoderThread->wait(QDeadlineTimer(WorkerWaitSliceMs))) QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(frmConverting, QEvent::MetaCall);
    const EncoderExit exit = EncoderThread->Exit;
    delete EncoderThread;
    EncoderThread = nullptr;
    return exit;
}

// The encoder writes into a hidden partial file beside the output and names
// it the output only when it is complete. A stopped file leaves neither: an
// encoder that was killed could not clean up after itself.
void RemoveStoppedOutput(const QString& outputPath) {
    if (outputPath.isEmpty()) return;
    QFile::remove(outputPath);
    QFile::remove(PartialPathOf(outputPath));
}

// Why the file just converted does not count as converted; empty when it does.
QString FileFault(const EncoderExit& exit, const QString& outputPath, const QString& askedSeconds) {
    if (!exit.Started) return QStringLiteral("the encoder could not be started");
    if (!exit.Succeeded())
        return (exit.Exited ? QStringLiteral("the encoder ended with ") : QStringLiteral("the encoder ")) +
               exit.Describe();
    return OutputFault(outputPath, askedSeconds);
}

void ReportFailures(const QStringList& failures) {
    if (failures.isEmpty()) return;
    CommonLib->ShowMessageBox(QStringLiteral("These files could not be converted:\n\n") + failures.join('\n'),
                              1);
}

}  // namespace

void RelayEncoderOutput(const QString& text) {
    // Queued, never blocking: the job loop may be waiting for this worker.
    QMetaObject::invokeMethod(
        frmConverting,
        [text] {
            LastBlockOfFile = text;
            frmConverting->ShowEncoderBlock(text, CommonLib->ConvertParameter.InputFile);
        },
        Qt::QueuedConnection);
}

bool TCommonLib::WarnEmptyList() const {
    return ShowMessageBox(QStringLiteral("Please add media files you want to convert into the list."), 1);
}

QString TCustomProc::ConvertFile(const QString& source, int rowCount) {
    CommandLine = BuildCommandLine(source);
    AppFunc->WriteLog("parameter: " + CommandLine);
    RefreshCount = 0;
    frmConverting->ShowForFile();
    ServeEventsFor(PauseBeforeStartMs);

    // A stop that came during the pause must not start the encoder: the user
    // would see a stopped batch convert one more file.
    if (BatchStopped(rowCount)) return QString();
    const TEncoderStart start(CommonLib->ConvertParameter, source, *FileFunc);
    AppFunc->WriteLog("start: " + start.CommandLine());
    LastBlockOfFile.clear();
    EncoderThread = new TAdvanceSystem(start.CommandLine(), RelayEncoderOutput);
    EncoderThread->start();
    ServeEventsFor(PauseAfterStartMs);
    while (EncoderThread->EncoderAlive()) ServeEventsFor(EncoderPollMs);
    const EncoderExit exit = ReleaseWorker();

    // A file ended by a stop is the user's choice, not a failure; what it
    // wrote is no complete file.
    const QString& outputPath = start.OutputPath();
    if (BatchStopped(rowCount)) {
        RemoveStoppedOutput(outputPath);
        return QString();
    }
    QString fault = FileFault(exit, outputPath, AvailableSeconds(Duration, StartTime, source));
    if (fault.isEmpty()) {
        frmConverting->FinishFileBar();
        return QString();
    }
    AppFunc->WriteLog("Conversion failed: " + source + " -> " + fault +
                      " | last encoder text: " + LatestLine(LastBlockOfFile));
    return fault;
}

void TCustomProc::ConvertAll(QTreeWidget* grid) {
    FilesDone = 0;
    CheckedCount = 0;
    for (int row = 0; row < grid->topLevelItemCount(); ++row)
        if (IsChecked(grid->topLevelItem(row))) ++CheckedCount;

    QStringList failures;
    // Whatever goes wrong, the batch ends with the window usable again.
    auto endBatch = qScopeGuard([] { frmConverting->HideAfterBatch(); });
    if (grid->topLevelItemCount() == 0) {
        CommonLib->WarnEmptyList();
    } else {
        FilesDone = 0;
        RowIndex = 0;
        while (!BatchStopped(grid->topLevelItemCount())) {
            const QTreeWidgetItem* row = grid->topLevelItem(RowIndex);
            if (!IsChecked(row)) {
                ++RowIndex;
                continue;
            }
            const QString source = row->text(SourceGrid::dxtrlSourceFileName);
            QString fault;
            try {
                fault = ConvertFile(source, grid->topLevelItemCount());
            } catch (const std::exception& error) {
                // An error with one file (a stored value that cannot be read,
                // a log that cannot be written) fails that file, not the batch.
                fault = ErrorMessage(error);
                try {
                    AppFunc->WriteLog("Conversion failed: " + source + " -> " + fault);
                } catch (const EPlatformError&) {
                    // The failure list names the file all the same.
                }
            }
            if (!fault.isEmpty()) failures << QFileInfo(source).fileName() + ": " + fault;
            ++FilesDone;
            ++RowIndex;
        }

        if (!StopRequested) {
            if (Choices->ShowOutputFolderWhenDone())
                CommonLib->OpenFolderInExplorer(CommonLib->ConvertParameter.OutputFolder);
            // No settings are saved after a shutdown request; a refused one
            // leaves the program running as it was.
            if (Choices->ShutdownWhenDone() && CommonLib->ShutdownComputer()) EndProcessAtOnce();
        }
        StopRequested = false;
    }
    endBatch.dismiss();
    frmConverting->HideAfterBatch();
    ReportFailures(failures);
}
