#pragma once
// The encoder command line of one file from values: the file's path and the
// choices read from the windows. Widget-free: the option and trim rules are
// pure and are checked without a window or a program-wide object, while
// ComposeCommandLine also makes the output folder and writes the encoder's
// script through the file and log objects it is given.
#include <QList>
#include <QString>

#include "Common/ConversionChoices.h"
#include "Common/UnitCommonLib.h"

class TAppFunc;
class TFileFunc;

namespace Command {

// Option fragments, each with its own leading blank. An empty option text
// (no item selected) gives the fragment's fallback; the frame rate's
// SourceFrameRateItem gives no fragment, so the source's rate is kept.
QString VideoBitrateOption(const QString& item);
QString VideoSizeOption(const QString& item);
QString FrameRateOption(const QString& item);
QString AspectOption(const QString& item);
QString AudioBitrateOption(const QString& item);
QString VolumeOption(const QString& item);
QString AudioChannelsOption(const QString& item);
QString SampleRateOption(const QString& item);
// " -fit N" for a fit-size text that names a size, empty for "Off" and
// anything else.
QString FitSizeOption(const QString& text);
// " -loudness L" for an "Even loudness" item with a target, empty for "Off"
// and anything else.
QString LoudnessOption(const QString& text);
// By output type position: the codec arguments, the container option (empty
// for none) and the extension of the output file, dot included.
QString OutputTypeOption(int outputTypeIndex);
QString FormatOption(int outputTypeIndex);
QString OutputExtension(int outputTypeIndex);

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

// What the command line for one file came to.
struct TBuiltCommand {
    QString Line;
    TConvertParameterStruct Parameter;
    QString StartTime;  // the trim start as its row holds it
    QString Duration;   // the trim length in whole seconds
};

// Builds the line for the file of `source`: its trim times from that row, the options and
// output type from the settings, the encoder from the program folder (mxenc
// and the one-line script for RealMedia, encx for the rest), and an output
// name not yet taken in the output folder. Writes the script for every
// file, prepares the output folder and logs it.
TBuiltCommand ComposeCommandLine(const TCommandSettings& settings, const TSourceTrim& source,
                                 const QString& programFolder, TFileFunc& files, const TAppFunc& log);

}  // namespace Command
