// The encoder command line for one source row: a batch builds it from the
// choices it was given; TCustomProc finds a row's trim in the choices as they
// stand. The line is built by the widget-free rules of CommandBuilder.
#include "Common/ConversionChoices.h"
#include "Common/UnitCommonLib.h"
#include "Common/UnitCustomProc.h"
#include "Common/UtilityObjects.h"
#include "Engine/CommandBuilder.h"
#include "Engine/JobLoop.h"

QString TBatch::BuildCommandLine(const TBatchRow& row) {
    const Command::TBuiltCommand built = Command::ComposeCommandLine(
        settings, {row.Path, row.StartTime, row.EndTime}, programFolder, *FileFunc, *AppFunc);
    startTime = built.StartTime;
    duration = built.Duration;
    parameter = built.Parameter;
    return built.Line;
}

QString TCustomProc::TrimStartOf(TConversionChoices& choices, const QString& path) {
    // Every matching row is visited, not just the last one found: whatever a
    // match must bring about happens once per matching row. The custom
    // profile selected in the Options dialog is applied again, so the option
    // texts read after this carry its positions.
    const QList<TSourceTrim> rows = choices.SourceTrims();
    for (int match = Command::RowsOfPath(rows, path); match > 0; --match) choices.LoadCustomProfile();
    return Command::TrimStartOf(rows, path);
}

QString TCustomProc::TrimDurationOf(const TConversionChoices& choices, const QString& path) const {
    return Command::TrimDurationOf(choices.SourceTrims(), path);
}

QString TCustomProc::PrepareOutputFolder(const TConversionChoices& choices) const {
    return Command::PrepareOutputFolder(choices.CommandSettings().OutputFolder, *AppFunc);
}
