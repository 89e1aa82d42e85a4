// TCustomProc: the encoder command line for one source row. The choices are
// read from the windows for each file; the line is built from them by the
// widget-free rules of CommandBuilder.
#include "Common/ConversionChoices.h"
#include "Common/UnitCommonLib.h"
#include "Common/UnitCustomProc.h"
#include "Common/UtilityObjects.h"
#include "Engine/CommandBuilder.h"

QString TCustomProc::BuildCommandLine(const QString& path) {
    // The start comes first: finding it can re-apply a custom profile and so
    // change the option texts read below.
    StartTime = TrimStartOf(path);
    const Command::TBuiltCommand built = Command::ComposeCommandLine(
        Choices->CommandSettings(), path, CommonLib->ExeFolder, *FileFunc, *AppFunc);
    Duration = built.Duration;
    CommonLib->ConvertParameter = built.Parameter;
    return built.Line;
}

QString TCustomProc::TrimStartOf(const QString& path) {
    // Every matching row is visited, not just the last one found: whatever a
    // match must bring about happens once per matching row. The custom
    // profile selected in the Options dialog is applied again, so the option
    // texts read after this carry its positions.
    const QList<TSourceTrim> rows = Choices->SourceTrims();
    for (int match = Command::RowsOfPath(rows, path); match > 0; --match) Choices->LoadCustomProfile();
    return Command::TrimStartOf(rows, path);
}

QString TCustomProc::TrimDurationOf(const QString& path) const {
    return Command::TrimDurationOf(Choices->SourceTrims(), path);
}

QString TCustomProc::PrepareOutputFolder() const {
    return Command::PrepareOutputFolder(Choices->CommandSettings().OutputFolder, *AppFunc);
}
