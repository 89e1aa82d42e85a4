/*
 * Turns the encoder's output and the batch counters into what the progress dialog shows, without
 * widgets. ReadProgress ties the pieces together for one refresh. It takes the batch bar from the
 * previous per-file bar and the per-file range from the trim length. It takes the per-file
 * position from the time field that ProgressFieldOf cuts out of the status text, which
 * EncodedSeconds turns into seconds. The remaining functions give the busy and counter texts, the
 * last line to show, the encoder's notes across block borders, and the reason a failed encoder
 * gave.
 */
#include "Engine/ProgressReading.h"

#include <QCoreApplication>

#include "Common/PlatformErrors.h"
#include "Common/TextRules.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr int SpinnerSteps = 5;
constexpr int ConvertingFromSeconds = 3;
// Which field is taken, and how many fields a text needs, in each layout.
constexpr int VideoLayoutField = 4;
// The field count is checked before the field is read, so at() never goes past the list.
constexpr int VideoLayoutFields = 5;
constexpr int AudioLayoutField = 2;
constexpr int AudioLayoutFields = 4;
// What the encoder writes for a time it does not know.
const QString UnknownTimeSentinel = QStringLiteral("10000000000");
}  // namespace

int NextSpinnerStep(int step) {
    // Wraps from 5 back to 1, so the steps run 0 → 1 → … → 5 → 1.
    return step + 1 > SpinnerSteps ? 1 : step + 1;
}

QString SpinnerText(int step, int encodedSeconds) {
    // Steps 5 and 1 share the bar, so it stays for two ticks in each turn.
    static const QChar Marks[] = {u'|', u'|', u'/', u'-', u'\\', u'|'};
    // A step out of range shows the mark of step 1, and step 0 has its own entry, which is also a
    // bar.
    const QChar mark = Marks[step >= 0 && step <= SpinnerSteps ? step : 1];
    const QString activity =
        encodedSeconds >= ConvertingFromSeconds
            ? QCoreApplication::translate("ProgressReading", "Converting")
            : QCoreApplication::translate("ProgressReading", "Installing convert information");
    return activity + QStringLiteral("  ") + mark;
}

QString FirstCounterText(int checkedCount) {
    return QCoreApplication::translate("ProgressReading", "Current: 1, Total: %1").arg(checkedCount);
}

QString RunningCounterText(int filesDone, int checkedCount) {
    return QCoreApplication::translate("ProgressReading", "Current: %1 , Total: %2.")
        .arg(filesDone + 1)
        .arg(checkedCount);
}

int TotalBarPosition(int perFilePosition, int perFileMaximum, int filesDone) {
    // The maximum is raised by one so that a zero range cannot divide by zero. Position 30 of 59
    // with two files done gives 30·100/60 + 200 = 250, and each file spans 100.
    return perFilePosition * 100 / (perFileMaximum + 1) + filesDone * 100;
}

std::optional<int> PerFileMaximum(const QString& duration) {
    bool ok = false;
    const int seconds = duration.toInt(&ok);
    if (!ok || seconds < 0) return std::nullopt;
    return seconds;
}

QString LatestLine(const QString& block) {
    static const QRegularExpression LineEnd(QStringLiteral("[\r\n]"));
    const QStringList lines = block.split(LineEnd, Qt::SkipEmptyParts);
    for (auto line = lines.crbegin(); line != lines.crend(); ++line)
        if (!line->trimmed().isEmpty()) return line->trimmed();
    return QString();
}

QStringList TakeEncoderNotes(QString& pending, const QString& block) {
    static const QRegularExpression lineEnd(QStringLiteral("[\r\n]"));
    QStringList lines = (pending + block).split(lineEnd);
    // The piece after the last line end is unfinished (empty when the block ends on a line end)
    // and waits in pending. Pending "fit: 7." with block "9 MB\nloud" yields the note "fit: 7.9
    // MB" and keeps "loud".
    pending = lines.takeLast();
    QStringList notes;
    for (const QString& line : lines)
        if (line.startsWith(QStringLiteral("fit: ")) || line.startsWith(QStringLiteral("loudness: ")))
            notes << line;
    return notes;
}

QString AskedText(const QString& megabytes, const QString& lufs) {
    // Whole sentences, so that each language can order its own words.
    if (!megabytes.isEmpty() && !lufs.isEmpty())
        return QCoreApplication::translate("ProgressReading", "Fit in %1 MB, even loudness %2 LUFS")
            .arg(megabytes, lufs);
    if (!megabytes.isEmpty())
        return QCoreApplication::translate("ProgressReading", "Fit in %1 MB").arg(megabytes);
    if (!lufs.isEmpty())
        return QCoreApplication::translate("ProgressReading", "Even loudness %1 LUFS").arg(lufs);
    return {};
}

QString EncoderReason(const QString& output, const QString& program) {
    // Lines are read back from the end; a line's own end tells what it is, and
    // output that stops without one ends a message.
    const auto endsLine = [](QChar c) { return c == u'\r' || c == u'\n'; };
    qsizetype end = output.size();
    while (end > 0) {
        const QChar ending = output.at(end - 1);
        // Each pass takes the line that ends at `end` together with its ending character, then
        // moves `end` to that line's start; whitespace-only lines are passed over.
        const qsizetype textEnd = endsLine(ending) ? end - 1 : end;
        qsizetype start = textEnd;
        while (start > 0 && !endsLine(output.at(start - 1))) --start;
        const QString line = output.mid(start, textEnd - start).trimmed();
        end = start;
        if (line.isEmpty()) continue;
        // When a status line holds the last words, the encoder left no message.
        if (ending == u'\r') return QString();
        const QString prefix = program + QStringLiteral(": ");
        // With program "enc", the output "enc: bad option\n" gives "bad option".
        return line.startsWith(prefix) ? line.mid(prefix.size()).trimmed() : line;
    }
    return QString();
}

TProgressField ProgressFieldOf(const QString& statusText) {
    TProgressField result;
    if (statusText.isEmpty()) return result;
    const QStringList fields = Text::SplitText(statusText, u'=');
    const bool videoLayout = !fields.isEmpty() && fields.first().trimmed() == QStringLiteral("frame");
    const int taken = videoLayout ? VideoLayoutField : AudioLayoutField;
    if (fields.size() < (videoLayout ? VideoLayoutFields : AudioLayoutFields)) return result;
    result.Found = true;
    result.Field = fields.at(taken);
    const QStringList pieces = Text::SplitText(result.Field, u'.');
    result.HasWholePart = !pieces.isEmpty();
    if (result.HasWholePart) result.WholePart = pieces.first();
    return result;
}

std::optional<qint64> EncodedSeconds(const TProgressField& field) {
    if (!field.Found || !field.HasWholePart) return std::nullopt;
    if (field.WholePart.trimmed() == UnknownTimeSentinel) return std::nullopt;
    double value = 0;
    try {
        value = Text::ParseNumber(field.WholePart);
    } catch (const EPlatformError&) {
        return std::nullopt;
    }
    if (!std::isfinite(value)) return std::nullopt;
    constexpr double Largest = static_cast<double>(std::numeric_limits<int>::max());
    // The value is clamped to the int range before it is cut, so the result fits an int; 12.9
    // gives 12.
    return static_cast<qint64>(std::trunc(std::clamp(value, -Largest, Largest)));
}

TProgressAfter ReadProgress(const TProgressBefore& before, const QString& statusText) {
    TProgressAfter after;
    after.TotalMaximum = before.CheckedCount * 100;
    // Uses the previous refresh's per-file position, so the batch bar trails the per-file bar by
    // one block. The batch range is 100 per checked file.
    after.TotalPosition = TotalBarPosition(before.PerFilePosition, before.PerFileMaximum, before.FilesDone);
    after.CounterText = RunningCounterText(before.FilesDone, before.CheckedCount);
    after.PerFileMaximum = PerFileMaximum(before.Duration).value_or(before.PerFileMaximum);
    after.Field = ProgressFieldOf(statusText);
    after.PerFilePosition = EncodedSeconds(after.Field);
    return after;
}
