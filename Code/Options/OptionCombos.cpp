/*
 * Resets option combos to their list's items and default position; each fill clears the combo
 * first, with its signals blocked, and FrmMainForm and frmOption must already exist.
 */
#include "Options/OptionCombos.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "Options/FormatTables.h"
#include "Options/UnitOption.h"
#include "Shell/UnitConvert.h"

void FillComboFromList(QComboBox* combo, const QStringList& optionList) {
    // Held until return, so clearing and selecting emit no change signal to any handler.
    const QSignalBlocker quiet(combo);
    const OptionListParts parts = SplitOptionList(optionList);
    combo->clear();
    combo->addItems(parts.Items);
    combo->setCurrentIndex(parts.DefaultPosition);
}

void FillDefaultOptionCombos() {
    FillComboFromList(FrmMainForm->cbbOutputFiletype, OutputTypeList());
    FillComboFromList(FrmMainForm->cbbProfile, QualityList());
    FillComboFromList(frmOption->cbbVideoSize, VideoSizeList());
    FillComboFromList(frmOption->cbbFramerate, FrameRateList());
    FillComboFromList(frmOption->cbbVideoBitrate, VideoBitrateList());
    FillComboFromList(frmOption->cbbAspectratio, AspectRatioList());
    FillComboFromList(frmOption->cbbAudioBitrate, AudioBitrateList());
    FillComboFromList(frmOption->cbbAudioSample, SampleRateList());
    // Aspect ratio and volume are reset here too.
    FillComboFromList(frmOption->cbbAudioVolumeGain, VolumeList());
    FillComboFromList(frmOption->cbbAudioChannels, ChannelList());
}
