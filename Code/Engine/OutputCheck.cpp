#include "Engine/OutputCheck.h"

#include <QFileInfo>

#include <algorithm>

#include "Platform/MediaFile.h"

namespace {

constexpr double LengthTolerance = 0.5;

// The longest of the container's and the streams' durations, in seconds;
// negative when none is known.
double durationOf(const AVFormatContext* format) {
    double seconds = -1;
    if (format->duration != AV_NOPTS_VALUE) seconds = static_cast<double>(format->duration) / AV_TIME_BASE;
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const AVStream* stream = format->streams[i];
        if (stream->duration == AV_NOPTS_VALUE) continue;
        seconds = std::max(seconds, static_cast<double>(stream->duration) * av_q2d(stream->time_base));
    }
    return seconds;
}

}  // namespace

QString OutputFault(const QString& outputPath, const QString& askedSeconds) {
    const QFileInfo info(outputPath);
    if (!info.exists()) return QStringLiteral("no output file was written");
    if (info.size() == 0) return QStringLiteral("the output file is empty");

    const FormatInput format = OpenMediaFile(outputPath);
    if (!format || format->nb_streams == 0) return QStringLiteral("the output file cannot be read");

    bool asked = false;
    const int askedLength = askedSeconds.toInt(&asked);
    if (!asked) return QString();
    const double length = durationOf(format.get());
    if (length < 0) return QStringLiteral("the output file has no known length");
    if (length + LengthTolerance < askedLength)
        return QStringLiteral("the output is %1 s long, %2 s were asked")
            .arg(QString::number(length, 'f', 2))
            .arg(askedLength);
    return QString();
}
