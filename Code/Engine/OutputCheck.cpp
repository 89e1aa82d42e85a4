/*
 * Checks the output of an encoder that reported success, and caps a requested trim length at what
 * the source can give. OutputFault runs from cheap to costly checks: the file's existence and
 * size, then opening it through libavformat, then comparing its longest known duration with the
 * asked whole seconds. AvailableSeconds opens the source the same way and subtracts the start
 * clock. Both skip the length step when the asked text is not a whole number.
 */
#include "Engine/OutputCheck.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

#include "Common/PlatformErrors.h"
#include "Common/TextRules.h"
#include "Platform/MediaFile.h"

namespace {

// Asked 10 s: an output of 9.6 s passes (9.6 + 0.5 ≥ 10), but one of 9.4 s is a fault.
constexpr double LengthTolerance = 0.5;

// The longest of the container's and the streams' durations, in seconds;
// negative when none is known.
double DurationOf(const AVFormatContext* format) {
    double seconds = -1;
    if (format->duration != AV_NOPTS_VALUE) seconds = static_cast<double>(format->duration) / AV_TIME_BASE;
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const AVStream* stream = format->streams[i];
        if (stream->duration == AV_NOPTS_VALUE) continue;
        // Stream durations are in each stream's own time base and the container's is in
        // AV_TIME_BASE units, so both are turned into seconds and the maximum keeps the longest.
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
    const double length = DurationOf(format.get());
    if (length < 0) return QStringLiteral("the output file has no known length");
    if (length + LengthTolerance < askedLength)
        return QStringLiteral("the output is %1 s long, %2 s were asked")
            .arg(QString::number(length, 'f', 2))
            .arg(askedLength);
    return QString();
}

QString AvailableSeconds(const QString& askedSeconds, const QString& startClock, const QString& sourcePath) {
    bool asked = false;
    const int askedLength = askedSeconds.toInt(&asked);
    if (!asked) return askedSeconds;
    int64_t start = 0;
    try {
        start = Text::SplitClockSeconds(startClock).value_or(0);
    } catch (const EConvertError&) {
        return askedSeconds;
    }
    const FormatInput source = OpenMediaFile(sourcePath);
    const double length = source ? DurationOf(source.get()) : -1;
    if (length < 0) return askedSeconds;
    // Whole seconds, cut down: what the encoder can give is never less.
    const auto available = static_cast<int64_t>(std::floor(length)) - start;
    // Source 12.7 s, start 5, asked 10: 12 - 5 = 7 < 10, so the result is "7". A start past the
    // end gives a negative count, which is shown as 0.
    return available < askedLength ? QString::number(std::max<int64_t>(available, 0)) : askedSeconds;
}
