// TCustomProc: the encoder command line for one source row, from the row's trim
// times, the output type, the option combos and the output folder.
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTreeWidget>

#include "Common/EncoderNames.h"
#include "Common/FileNames.h"
#include "Common/UnitCommonLib.h"
#include "Common/UnitCustomProc.h"
#include "Common/UtilityObjects.h"
#include "Engine/CommandTemplate.h"
#include "Engine/TrimTimes.h"
#include "Options/UnitOption.h"
#include "Shell/UnitConvert.h"

namespace {

// The rows of the source list whose path is `path`, in list order.
QList<const QTreeWidgetItem*> RowsOf(const QString& path) {
    QList<const QTreeWidgetItem*> rows;
    const QTreeWidget* grid = FrmMainForm->dxTreeSourceFileInfo;
    for (int row = 0; row < grid->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = grid->topLevelItem(row);
        if (SamePathIgnoringCase(item->text(TFrmMainForm::dxtrlSourceFileName), path)) rows << item;
    }
    return rows;
}

bool IsRealMedia(const QString& path) {
    const QString extension = LastExtension(path);
    return extension == ".rm" || extension == ".rmvb";
}

}  // namespace

QString TCustomProc::BuildCommandLine(const QString& path) {
    TConvertParameterStruct& p = CommonLib->ConvertParameter;
    // The start comes first: finding it can re-apply a custom profile and so
    // change the option combos read below.
    StartTime = TrimStartOf(path);
    Duration = TrimDurationOf(path);
    p.TimeRange =
        StartTime.isEmpty() || Duration.isEmpty() ? QString() : " -ss " + StartTime + " -t " + Duration;
    p.InputFile = path;

    const int outputType = FrmMainForm->cbbOutputFiletype->currentIndex();
    const auto fragment = [](QString (TCommonLib::*option)(const QComboBox*, int) const,
                             const QComboBox* combo) {
        return (CommonLib->*option)(combo, combo->currentIndex());
    };
    p.OutputTypeArgs = CommonLib->OutputTypeOption(outputType);
    p.VideoBitrate = fragment(&TCommonLib::VideoBitrateOption, frmOption->cbbVideoBitrate);
    p.VideoSize = fragment(&TCommonLib::VideoSizeOption, frmOption->cbbVideoSize);
    p.FrameRate = fragment(&TCommonLib::FrameRateOption, frmOption->cbbFramerate);
    p.AspectRatio = fragment(&TCommonLib::AspectOption, frmOption->cbbAspectratio);
    p.AudioBitrate = fragment(&TCommonLib::AudioBitrateOption, frmOption->cbbAudioBitrate);
    p.AudioVolume = fragment(&TCommonLib::VolumeOption, frmOption->cbbAudioVolumeGain);
    p.AudioChannels = fragment(&TCommonLib::AudioChannelsOption, frmOption->cbbAudioChannels);
    p.AudioSampleRate = fragment(&TCommonLib::SampleRateOption, frmOption->cbbAudioSample);
    p.OutputFormat = CommonLib->FormatOption(outputType);

    p.OutputFolder = PrepareOutputFolder();
    p.BaseName = FileFunc->FileBaseName(path);
    p.OutputExt = CommonLib->OutputExtension(outputType);

    // Written for every file, so the script on disk always names the source
    // last built, RealMedia or not.
    const QString scriptPath = CommonLib->ExeFolder + ScriptFileName;
    WriteSourceScript(scriptPath, p.InputFile);

    // Only the exact lower-case RealMedia extensions go through the script.
    if (IsRealMedia(p.InputFile)) {
        p.EncoderFile = CommonLib->ExeFolder + EncoderImageName(EncoderImage::Mxenc);
        p.InputFile = scriptPath;
    } else {
        p.EncoderFile = CommonLib->ExeFolder + EncoderImageName(EncoderImage::Encx);
    }

    const QString outputPath = FileFunc->UniqueOutputName(p.OutputFolder + p.BaseName + p.OutputExt);
    return JoinCommandLine(p, outputPath);
}

QString TCustomProc::TrimStartOf(const QString& path) {
    // Every matching row is visited, not just the last one found: with several
    // rows for one path the last one's start wins, and whatever else a match
    // must bring about happens once per matching row: the custom profile
    // selected in the Options dialog is applied again, so the option combos
    // read after this carry its positions.
    QString start;
    for (const QTreeWidgetItem* row : RowsOf(path)) {
        start = row->text(TFrmMainForm::dxtrlSourceFileStartTime);
        LoadCustomProfile();
    }
    return start;
}

QString TCustomProc::TrimDurationOf(const QString& path) const {
    // A time that does not split into three parts keeps the value read before
    // it, from an earlier matching row or the initial 0.
    int64_t start = 0;
    int64_t end = 0;
    QString duration;
    for (const QTreeWidgetItem* row : RowsOf(path)) {
        start = SplitClockSeconds(row->text(TFrmMainForm::dxtrlSourceFileStartTime)).value_or(start);
        end = SplitClockSeconds(row->text(TFrmMainForm::dxtrlSourceFileEndTime)).value_or(end);
        duration = QString::number(end - start);
    }
    return duration;
}

QString TCustomProc::PrepareOutputFolder() const {
    QString folder = FrmMainForm->edtOutputFolder->text();
    if (!folder.endsWith(FolderSeparator)) folder += FolderSeparator;
    if (QDir().mkpath(folder))
        AppFunc->WriteLog("Output directory " + folder);
    else
        AppFunc->WriteLog("Output directory error. ->" + folder);
    return folder;
}
