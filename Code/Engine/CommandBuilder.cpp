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

QString Fragment(const QString& option, const QString& item, const QString& fallback) {
    return item.isEmpty() ? fallback : option + item;
}

// The entry of a per-encoding-row table for the output type at `outputTypeIndex`.
QString EncodingRowEntry(const QStringList& table, int outputTypeIndex) {
    return table.value(EncodingRowOf(outputTypeIndex));
}

bool IsRealMedia(const QString& path) {
    const QString extension = LastExtension(path);
    return extension == ".rm" || extension == ".rmvb";
}

}  // namespace

QString VideoBitrateOption(const QString& item) {
    return Fragment(" -b ", item, " -b 512");
}

QString VideoSizeOption(const QString& item) {
    return Fragment(" -s ", item, " -s 320x240");
}

QString FrameRateOption(const QString& item) {
    if (item == QLatin1String(SourceFrameRateItem)) return {};
    return Fragment(" -r ", item, " -r 25");
}

QString AspectOption(const QString& item) {
    return Fragment(" -aspect ", item, " -aspect 4:3");
}

QString AudioBitrateOption(const QString& item) {
    return Fragment(" -ab ", item, " -ab 64");
}

QString VolumeOption(const QString& item) {
    return Fragment(" -vol ", item, " ");
}

QString AudioChannelsOption(const QString& item) {
    // A channel caption starts with its channel count.
    return Fragment(" -ac ", item.left(1), " -ac 2");
}

QString SampleRateOption(const QString& item) {
    return Fragment(" -ar ", item, " -ar 44100");
}

QString FitSizeOption(const QString& text) {
    const std::optional<double> megabytes = FitMegabytes(text);
    return megabytes ? " -fit " + QString::number(*megabytes) : QString();
}

QString LoudnessOption(const QString& text) {
    const std::optional<int> lufs = LoudnessLufs(text);
    return lufs ? " -loudness " + QString::number(*lufs) : QString();
}

QString OutputTypeOption(int outputTypeIndex) {
    return " " + EncodingRowEntry(CodecTable(), outputTypeIndex);
}

QString FormatOption(int outputTypeIndex) {
    const QString format = EncodingRowEntry(FormatTable(), outputTypeIndex);
    return format == "none" || format.isEmpty() ? QString() : " -f " + format;
}

QString OutputExtension(int outputTypeIndex) {
    return ExtensionTable().value(outputTypeIndex);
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

TBuiltCommand ComposeCommandLine(const TCommandSettings& settings, const TSourceTrim& source,
                                 const QString& programFolder, TFileFunc& files, const TAppFunc& log) {
    TBuiltCommand built;
    TConvertParameterStruct& p = built.Parameter;
    const QString& path = source.Path;
    // The file's own row, not the rows that name it: two rows are two cuts,
    // even of one file or of names that differ only in case.
    built.StartTime = TrimStartOf({source}, path);
    built.Duration = QString::number(Text::CutSeconds(source.StartTime, source.EndTime));
    p.TimeRange = built.StartTime.isEmpty() || built.Duration.isEmpty()
                      ? QString()
                      : " -ss " + built.StartTime + " -t " + built.Duration;
    p.InputFile = path;

    const int outputType = settings.OutputType;
    const TOptionTexts& options = settings.Options;
    p.OutputTypeArgs = OutputTypeOption(outputType);
    p.VideoBitrate = VideoBitrateOption(options.VideoBitrate);
    p.VideoSize = VideoSizeOption(options.VideoSize);
    p.FrameRate = FrameRateOption(options.FrameRate);
    p.AspectRatio = AspectOption(options.AspectRatio);
    p.AudioBitrate = AudioBitrateOption(options.AudioBitrate);
    p.AudioVolume = VolumeOption(options.AudioVolume);
    p.AudioChannels = AudioChannelsOption(options.AudioChannels);
    p.AudioSampleRate = SampleRateOption(options.AudioSampleRate);
    p.OutputFormat = FormatOption(outputType);
    p.FitSize = FitSizeOption(options.FitSize);
    p.Loudness = LoudnessOption(options.Loudness);

    p.OutputFolder = PrepareOutputFolder(settings.OutputFolder, log);
    p.BaseName = files.FileBaseName(path);
    p.OutputExt = OutputExtension(outputType);

    // Written for every file, so the script on disk always names the source
    // last built, RealMedia or not.
    const QString scriptPath = programFolder + ScriptFileName;
    WriteSourceScript(scriptPath, p.InputFile);

    // Only the exact lower-case RealMedia extensions go through the script.
    if (IsRealMedia(p.InputFile)) {
        p.EncoderFile = programFolder + EncoderImageName(EncoderImage::Mxenc);
        p.InputFile = scriptPath;
    } else {
        p.EncoderFile = programFolder + EncoderImageName(EncoderImage::Encx);
    }

    const QString outputPath = files.UniqueOutputName(p.OutputFolder + p.BaseName + p.OutputExt);
    built.Line = JoinCommandLine(p, outputPath);
    return built;
}

}  // namespace Command
