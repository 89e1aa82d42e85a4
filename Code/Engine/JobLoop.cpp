// TCustomProc::ConvertAll: every checked row in turn, with the progress dialog,
// the encoder worker, the wait for the encoder to vanish, the after-batch
// actions and the report of the files that did not convert.
#include "Engine/JobLoop.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QThread>
#include <QTreeWidget>

#include "Common/ConversionChoices.h"
#include "Common/EncoderNames.h"
#include "Common/ProcessEnd.h"
#include "Common/SourceGrid.h"
#include "Common/UnitCommonLib.h"
#include "Common/UnitCustomProc.h"
#include "Common/UtilityObjects.h"
#include "Engine/AdvanceSystem.h"
#include "Engine/CommandLineSplitter.h"
#include "Engine/OutputCheck.h"
#include "Engine/ProgressReading.h"
#include "Engine/UnitConverting.h"

namespace {

constexpr unsigned long PauseBeforeStartMs = 2000;
constexpr unsigned long PauseAfterStartMs = 3000;
constexpr unsigned long EncoderPollMs = 100;
constexpr int WorkerWaitSliceMs = 20;

// The last block the current file's encoder wrote, for the log of a failure.
QString LastBlockOfFile;

bool IsChecked(const QTreeWidgetItem* row) {
    return row->text(SourceGrid::dxtrlchkCheckStatus) == SourceGrid::CheckedText;
}

// Any process of either encoder name keeps the loop waiting, also one that
// this program did not start.
bool EncoderRunning() {
    return SysFunc->LookupProcessId(EncoderImageName(EncoderImage::Encx)) != 0 ||
           SysFunc->LookupProcessId(EncoderImageName(EncoderImage::Mxenc)) != 0;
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

// Why the file just converted does not count as converted; empty when it does.
QString FileFault(const EncoderExit& exit, const QString& commandLine, const QString& askedSeconds) {
    if (!exit.Started) return QStringLiteral("the encoder could not be started");
    if (!exit.Succeeded()) return QStringLiteral("the encoder ended with ") + exit.Describe();
    const QStringList arguments = SplitEncoderCommand(commandLine);
    return OutputFault(arguments.isEmpty() ? QString() : arguments.last(), askedSeconds);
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

void TCustomProc::ConvertAll(QTreeWidget* grid) {
    FilesDone = 0;
    CheckedCount = 0;
    for (int row = 0; row < grid->topLevelItemCount(); ++row)
        if (IsChecked(grid->topLevelItem(row))) ++CheckedCount;

    QStringList failures;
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
            CommandLine = BuildCommandLine(source);
            AppFunc->WriteLog("parameter: " + CommandLine);
            RefreshCount = 0;
            frmConverting->ShowForFile();

            QCoreApplication::processEvents();
            QThread::msleep(PauseBeforeStartMs);
            QCoreApplication::processEvents();

            // A stop that came during the pause must not start the encoder:
            // the user would see a stopped batch convert one more file.
            const bool stoppedBeforeStart = BatchStopped(grid->topLevelItemCount());
            if (!stoppedBeforeStart) {
                LastBlockOfFile.clear();
                EncoderThread = new TAdvanceSystem(CommandLine, RelayEncoderOutput);
                EncoderThread->start();

                QCoreApplication::processEvents();
                QThread::msleep(PauseAfterStartMs);
                while (EncoderRunning()) {
                    QThread::msleep(EncoderPollMs);
                    QCoreApplication::processEvents();
                }
                const EncoderExit exit = ReleaseWorker();

                // A file ended by a stop is the user's choice, not a failure.
                const bool stopped = BatchStopped(grid->topLevelItemCount());
                const QString fault = stopped ? QString() : FileFault(exit, CommandLine, Duration);
                if (!fault.isEmpty()) {
                    AppFunc->WriteLog("Conversion failed: " + source + " -> " + fault +
                                      " | last encoder text: " + LatestLine(LastBlockOfFile));
                    failures << QFileInfo(source).fileName() + ": " + fault;
                }
            }
            ++FilesDone;
            ++RowIndex;
        }

        if (!StopRequested) {
            if (Choices->ShowOutputFolderWhenDone())
                CommonLib->OpenFolderInExplorer(CommonLib->ConvertParameter.OutputFolder);
            if (Choices->ShutdownWhenDone()) {
                CommonLib->ShutdownComputer();
                // No settings are saved after a shutdown request.
                EndProcessAtOnce();
            }
        }
        StopRequested = false;
    }
    frmConverting->HideAfterBatch();
    ReportFailures(failures);
}
