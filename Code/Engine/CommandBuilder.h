#pragma once
// The encode request of one file from values: the file's path and the
// choices read from the windows. Widget-free: the option and trim rules are
// pure and are checked without a window or a program-wide object, while
// ComposeRequest also makes the output folder and writes the encoder's
// script through the file and log objects it is given.
#include <QList>
#include <QString>

#include "Common/ConversionChoices.h"
#include "Engine/EncodeRequest.h"

class TAppFunc;
class TFileFunc;

namespace Command {

// The encoding options from the option texts. An empty text (no item
// selected) gives the option's fallback; the frame rate's SourceFrameRateItem
// gives no rate, so the source's rate is kept; no volume item gives no volume.
TEncodeOptions EncodeOptionsOf(const TOptionTexts& texts);

// How many rows name the file; paths differing only in case name different files.
int RowsOfPath(const QList<TSourceTrim>& rows, const QString& path);
// The Start Time of the last row that names the file; empty when none does.
QString TrimStartOf(const QList<TSourceTrim>& rows, const QString& path);
// The whole seconds from start to end of the last row that names the file;
// a time that does not split into three parts keeps the value read before
// it, from an earlier matching row or the initial 0. Empty when no row names
// the file.
QString TrimDurationOf(const QList<TSourceTrim>& rows, const QString& path);

// The output folder with a trailing "/", made with its parents; the log
// says whether that worked.
QString PrepareOutputFolder(const QString& folder, const TAppFunc& log);

// The request for one file, and what the batch reads of its cut.
struct TComposedRequest {
    TEncodeRequest Request;
    QString OutputFolder;     // prepared, with its trailing "/"
    QString RequestedOutput;  // the output folder, the source's base name and the type's extension
    QString StartTime;        // the trim start as its row holds it
    QString Duration;         // the trim length in whole seconds
};

// The request for the file of `source`: its trim times from that row, the
// options and output type from the settings, the encoder from the program
// folder (mxenc and the one-line script for RealMedia, encx for the rest),
// and the output name, chosen here: the first not yet taken in the output
// folder. Writes the script for every file, prepares the output folder and
// logs it.
TComposedRequest ComposeRequest(const TCommandSettings& settings, const TSourceTrim& source,
                                const QString& programFolder, TFileFunc& files, const TAppFunc& log);

}  // namespace Command
