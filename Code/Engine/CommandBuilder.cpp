#include "Engine/CommandBuilder.h"

#include <QDir>
#include <algorithm>

#include "Common/EncoderNames.h"
#include "Common/FileNames.h"
#include "Common/TextRules.h"
#include "Common/UtilityObjects.h"
#include "Engine/CommandTemplate.h"
#include "Options/FitSizes.h"
#include "Options/FormatTables.h"
#include "Options/LoudnessChoices.h"

namespace Command {

namespace {

QString OrFallback(const QString& item, const char* fallback) {
    return item.isEmpty() ? QString::fromLatin1(fallback) : item;
}

bool IsRealMedia(const QString& path) {
    const QString extension = LastExtension(path);
    return extension == ".rm" || extension == ".rmvb";
}

}  // namespace

TEncodeOptions EncodeOptionsOf(const TOptionTexts& texts) {
    TEncodeOptions o;
    o.VideoBitrate = OrFallback(texts.VideoBitrate, "512");
    o.VideoSize = OrFallback(texts.VideoSize, "320x240");
    if (texts.FrameRate != QLatin1String(SourceFrameRateItem))
        o.FrameRate = OrFallback(texts.FrameRate, "25");
    o.Aspect = OrFallback(texts.AspectRatio, "4:3");
    o.AudioBitrate = OrFallback(texts.AudioBitrate, "64");
    o.Volume = texts.AudioVolume;
    // A channel caption starts with its channel count.
    o.Channels = OrFallback(texts.AudioChannels.left(1), "2");
    o.SampleRate = OrFallback(texts.AudioSampleRate, "44100");
    return o;
}

int RowsOfPath(const QList<TSourceTrim>& rows, const QString& path) {
    return static_cast<int>(std::count_if(rows.cbegin(), rows.cend(),
                                          [&path](const TSourceTrim& row) { return row.Path == path; }));
}

QString TrimStartOf(const QList<TSourceTrim>& rows, const QString& path) {
    QString start;
    for (const TSourceTrim& row : rows)
        if (row.Path == path) start = row.StartTime;
    return start;
}

QString TrimDurationOf(const QList<TSourceTrim>& rows, const QString& path) {
    // The fallback for a time that does not split: the one read before it,
    // from an earlier row of the file, or 0. For a single row that is the
    // Cut Time rule, Text::CutSeconds.
    int64_t earlierStart = 0;
    int64_t earlierEnd = 0;
    QString duration;
    for (const TSourceTrim& row : rows) {
        if (row.Path != path) continue;
        const int64_t start = Text::SplitClockSeconds(row.StartTime).value_or(earlierStart);
        const int64_t end = Text::SplitClockSeconds(row.EndTime).value_or(earlierEnd);
        earlierStart = start;
        earlierEnd = end;
        duration = QString::number(end - start);
    }
    return duration;
}

QString PrepareOutputFolder(const QString& folder, const TAppFunc& log) {
    QString prepared = folder;
    if (!prepared.endsWith(FolderSeparator)) prepared += FolderSeparator;
    if (QDir().mkpath(prepared))
        log.WriteLog("Output directory " + prepared);
    else
        log.WriteLog("Output directory error. ->" + prepared);
    return prepared;
}

TComposedRequest ComposeRequest(const TCommandSettings& settings, const TSourceTrim& source,
                                const QString& programFolder, TFileFunc& files, const TAppFunc& log) {
    TComposedRequest composed;
    TEncodeRequest& r = composed.Request;
    const QString& path = source.Path;
    // The file's own row, not the rows that name it: two rows are two cuts,
    // even of one file or of names that differ only in case.
    composed.StartTime = TrimStartOf({source}, path);
    composed.Duration = QString::number(Text::CutSeconds(source.StartTime, source.EndTime));
    r.Trim = {composed.StartTime, composed.Duration};
    r.Input = path;
    r.Type = settings.OutputType;
    r.Options = EncodeOptionsOf(settings.Options);
    r.FitMegabytes = FitMegabytes(settings.Options.FitSize);
    r.LoudnessLufs = LoudnessLufs(settings.Options.Loudness);

    composed.OutputFolder = PrepareOutputFolder(settings.OutputFolder, log);
    composed.RequestedOutput =
        composed.OutputFolder + files.FileBaseName(path) + ExtensionTable().value(r.Type);

    // Written for every file, so the script on disk always names the source
    // last built, RealMedia or not.
    const QString scriptPath = programFolder + ScriptFileName;
    WriteSourceScript(scriptPath, r.Input);

    // Only the exact lower-case RealMedia extensions go through the script.
    if (IsRealMedia(r.Input)) {
        r.Encoder = programFolder + EncoderImageName(EncoderImage::Mxenc);
        r.Input = scriptPath;
    } else {
        r.Encoder = programFolder + EncoderImageName(EncoderImage::Encx);
    }

    r.Output = files.UniqueOutputName(composed.RequestedOutput);
    return composed;
}

}  // namespace Command
