#pragma once
// What a file's encoder is started on, settled in the moment before it starts:
// the request's output name held by creating the encoder's temporary file,
// and, for a source read through the one-line script, a script of the file's
// own in the user's runtime folder. Two windows converting into one folder so
// never write one name, nor does one encoder read the other's script.
#include <QString>
#include <memory>

#include "Engine/EncodeRequest.h"

class QTemporaryFile;
class TFileFunc;

class TEncoderStart {
public:
    // `request` as it was built for `source`. Its output name is held; only
    // when another program took it since it was chosen does the next free
    // name for `requestedOutput` take its place. Raises EFCreateError when no
    // output name can be held or the script cannot be written.
    TEncoderStart(const TEncodeRequest& request, const QString& requestedOutput, const QString& source,
                  TFileFunc& files);
    // Removes the script, and the temporary file it created when the encoder
    // left it behind (never started, or killed).
    ~TEncoderStart();
    TEncoderStart(const TEncoderStart&) = delete;
    TEncoderStart& operator=(const TEncoderStart&) = delete;

    // What the encoder runs: the built request, on the held name, with the
    // file's own script, and without replacing an existing output, so that
    // an output appearing meanwhile is refused instead of replaced.
    const TEncodeRequest& Request() const { return started; }
    const QString& OutputPath() const { return started.Output; }

private:
    TEncodeRequest started;
    std::unique_ptr<QTemporaryFile> script;
    // The temporary file as created here, to tell it from a later one.
    quint64 heldDevice = 0;
    quint64 heldInode = 0;
};
