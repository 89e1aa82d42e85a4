#pragma once
// What a file's encoder is started on, settled in the moment before it starts
// rather than when its line was built two seconds earlier: an output name no
// other batch is converting into, held by creating the encoder's temporary
// file, and, for a source read through the one-line script, a script of the
// file's own in the user's runtime folder. Two windows converting into one
// folder so never pick one name, nor does one encoder read the other's script.
#include <QString>
#include <memory>

#include "Common/UnitCommonLib.h"

class QTemporaryFile;
class TFileFunc;

class TEncoderStart {
public:
    // `parameter` as the file's line was built for `source`; the output name
    // is chosen afresh from the same folder, base name and extension. Raises
    // EFCreateError when no output name can be held or the script cannot be
    // written.
    TEncoderStart(const TConvertParameterStruct& parameter, const QString& source, TFileFunc& files);
    // Removes the script, and the temporary file it created when the encoder
    // left it behind (never started, or killed).
    ~TEncoderStart();
    TEncoderStart(const TEncoderStart&) = delete;
    TEncoderStart& operator=(const TEncoderStart&) = delete;

    // The line the encoder runs: the built one, on the held name, with the
    // file's own script, and without "-y", so that an output appearing
    // meanwhile is refused instead of replaced.
    const QString& CommandLine() const { return commandLine; }
    const QString& OutputPath() const { return outputPath; }

private:
    QString outputPath;
    QString commandLine;
    std::unique_ptr<QTemporaryFile> script;
    // The temporary file as created here, to tell it from a later one.
    quint64 heldDevice = 0;
    quint64 heldInode = 0;
};
