#pragma once
// The widget-free rules of the encoder command line: how the pieces of one
// file's TConvertParameterStruct join into the line, and the one-line script
// through which the RealMedia encoder reads its source.
#include <QString>

#include "Common/UnitCommonLib.h"

// The script's file name in the program folder.
inline constexpr char ScriptFileName[] = "VideoFile.avs";

// The command line for `parameter` writing `outputPath`. The codec arguments
// choose the shape: MPEG-4 video rows ("-vcodec ...") pass every option, the
// H.264 row every option but the aspect; the
// AMR-NB rows leave out frame rate, aspect and the channel and sample-rate
// options, ask for one channel at 8000 Hz, and name the size before the
// bitrate. Every row ends with the time range and the fit before the output.
// The executable path is not quoted; input and output path are quoted
// so that splitting the line gives them back unchanged.
// With ExistingOutput::Keep the line has no "-y": the encoder then refuses an
// output that is there already or appears while it converts.
enum class ExistingOutput { Replace, Keep };
QString JoinCommandLine(const TConvertParameterStruct& parameter, const QString& outputPath,
                        ExistingOutput existing = ExistingOutput::Replace);

// The script's one line for a source, without its line end. The path stands
// unchanged between the quotes; the reader takes everything up to the last
// "\", fps=" as the path.
QString ScriptLine(const QString& sourcePath);

// Replaces the script at `scriptPath` with ScriptLine(sourcePath) and CR LF.
// Raises EFCreateError when the file cannot be written.
void WriteSourceScript(const QString& scriptPath, const QString& sourcePath);
