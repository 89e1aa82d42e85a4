/*
 * Runs ffprobe or ffmpeg as a child process, waits for it to finish and parses its standard
 * output. A run that fails for any reason leaves default facts or -1, never an error.
 */
#include "ProbedMedia.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

// One minute per probe; a slower run counts as failed and gives empty output.
constexpr int ProbeTimeoutMs = 60000;

// Standard output of `program` with `args`, empty when it fails.
QByteArray OutputOf(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(ProbeTimeoutMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return QByteArray();
    return process.readAllStandardOutput();
}

}  // namespace

ProbedMedia ProbeWithFfprobe(const QString& path) {
    ProbedMedia media;
    const QByteArray json = OutputOf("ffprobe", {"-v", "error", "-show_entries",
                                                 "format=duration:stream=codec_type", "-of", "json", path});
    const QJsonObject facts = QJsonDocument::fromJson(json).object();
    // Empty when the output was empty or not a JSON object: readable stays false and every other
    // field keeps its default.
    if (facts.isEmpty()) return media;
    media.readable = true;
    bool stated = false;
    const double seconds = facts["format"].toObject()["duration"].toString().toDouble(&stated);
    if (stated) media.seconds = seconds;
    for (const QJsonValue stream : facts["streams"].toArray()) {
        const QString type = stream.toObject()["codec_type"].toString();
        // ORed over all streams, so a flag stays set once any stream of that type appears.
        media.video = media.video || type == "video";
        media.audio = media.audio || type == "audio";
    }
    return media;
}

int FirstPictureBrightness(const QString& path) {
    const QByteArray pixel = OutputOf("ffmpeg", {"-v", "error", "-nostdin", "-i", path, "-frames:v", "1",
                                                 "-vf", "scale=1:1,format=gray", "-f", "rawvideo", "-"});
    // A 1x1 grey raw frame is exactly one byte; any other size, failure included, gives -1. The
    // unsigned cast keeps, say, 200 from turning negative.
    return pixel.size() == 1 ? static_cast<unsigned char>(pixel.at(0)) : -1;
}
