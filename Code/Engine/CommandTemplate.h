#pragma once
// The one-line script through which the RealMedia encoder reads its source.
#include <QString>

// The script's file name in the program folder.
inline constexpr char ScriptFileName[] = "VideoFile.avs";

// The script's one line for a source, without its line end. The path stands
// unchanged between the quotes; the reader takes everything up to the last
// "\", fps=" as the path.
QString ScriptLine(const QString& sourcePath);

// Replaces the script at `scriptPath` with ScriptLine(sourcePath) and CR LF.
// Raises EFCreateError when the file cannot be written.
void WriteSourceScript(const QString& scriptPath, const QString& sourcePath);
