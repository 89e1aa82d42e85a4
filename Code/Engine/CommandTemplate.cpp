#include "Engine/CommandTemplate.h"

#include <QFile>

#include "Common/PlatformErrors.h"
#include "Engine/CommandLineSplitter.h"

QString JoinCommandLine(const TConvertParameterStruct& parameter, const QString& outputPath,
                        ExistingOutput existing) {
    const TConvertParameterStruct& p = parameter;
    QString line = p.EncoderFile + (existing == ExistingOutput::Replace ? " -y" : "") + " -i " +
                   QuoteArgument(p.InputFile) + p.OutputTypeArgs;
    const QString codec = p.OutputTypeArgs.trimmed();
    // An H.264 picture keeps the source's own shape: no display aspect.
    const QString aspect = codec.startsWith("-vcodec h264") ? QString() : p.AspectRatio;
    if (codec.startsWith("-vcodec"))
        line += p.VideoBitrate + p.VideoSize + p.FrameRate + aspect + p.AudioBitrate + p.AudioVolume +
                p.AudioChannels + p.AudioSampleRate;
    else
        line += p.VideoSize + p.VideoBitrate + p.AudioBitrate + p.AudioVolume + " -ac 1 -ar 8000";
    return line + p.OutputFormat + p.TimeRange + p.FitSize + p.Loudness + " " + QuoteArgument(outputPath);
}

QString ScriptLine(const QString& sourcePath) {
    return "DirectShowSource(\"" + sourcePath + "\", fps=29.9700898503294, convertfps=true)";
}

void WriteSourceScript(const QString& scriptPath, const QString& sourcePath) {
    QFile script(scriptPath);
    const QByteArray content = (ScriptLine(sourcePath) + "\r\n").toUtf8();
    if (!script.open(QIODevice::WriteOnly | QIODevice::Truncate) || script.write(content) != content.size() ||
        !script.flush())
        throw EFCreateError(QString("Cannot create file \"%1\". %2").arg(scriptPath, script.errorString()));
}
