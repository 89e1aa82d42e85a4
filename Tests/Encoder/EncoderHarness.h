#pragma once
// Running the real encoders on generated clips and looking at what they
// wrote, through libavformat and libavcodec directly.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

#include "EncoderProcess.h"

struct AVFrame;
struct AVStream;

// Path of `encx` or `mxenc` in the program folder of the build.
QString EncoderPath(const QString& name);

// The temporary file an encoder writes `output` to until it succeeds.
QString PartialPathOf(const QString& output);

// Runs `name` with `args`, waiting at most `timeoutMs`.
EncoderResult RunEncoderProgram(const QString& name, const QStringList& args, int timeoutMs = 60000,
                                const EncoderLimits& limits = {});

struct StreamFacts {
    QString codec;
    int width = 0, height = 0;
    double frameRate = 0;      // average frames per second
    double displayAspect = 0;  // width x pixel aspect / height
    int sampleRate = 0, channels = 0;
    double seconds = 0;  // from the stream's packets
    qint64 frames = 0;   // packets counted
};

struct MediaFacts {
    bool readable = false;
    QString brand;   // the file type box's major brand
    QString format;  // libavformat's name for the container
    QList<StreamFacts> video, audio;
};

MediaFacts ProbeMedia(const QString& path);

// `ffprobe`'s answer for `entries` of the first stream `select` ("v:0",
// "a:0") of `path` as key=value pairs.
QHash<QString, QString> ProbeStream(const QString& path, const QString& select, const QString& entries);

// Decodes the best stream of `type` in `path` and hands every frame to
// `onFrame` (with the stream it came from) until it returns false. Returns
// false when the file or stream cannot be opened.
bool DecodeFrames(const QString& path, int type,
                  const std::function<bool(const AVFrame*, const AVStream*)>& onFrame);

struct NumberedFrame {
    double seconds;  // presentation time, from the start of the file
    int number;      // as drawn by NumberedClip; -1 when unreadable
};

// The pictures of `path` in presentation order, with the numbers NumberedClip
// drew into them.
QList<NumberedFrame> FrameNumbers(const QString& path);

// The lavfi source of NumberedClip's pictures.
QString NumberedPictures(int seconds, int fps);

// A clip of `seconds` at `fps` whose picture N shows the number N as two grey
// levels (left and right half), with a tone, in the container and codecs
// given by `codecArgs`.
QString NumberedClip(const QString& fileName, int seconds, int fps, const QStringList& codecArgs);

// A one-line DirectShowSource script for `source` in `folder`, as the
// application writes it.
QString WriteAvsScript(const QString& folder, const QString& source,
                       const QString& fps = QStringLiteral("29.9700898503294"));
