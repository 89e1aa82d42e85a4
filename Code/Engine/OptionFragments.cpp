// TCommonLib's encoder option fragments: each forwards to the widget-free rule.
#include "Common/UnitCommonLib.h"
#include "Engine/CommandBuilder.h"

// Each of the eight item fragments hands the chosen item's text to the Command rule as it stands
// and returns that rule's text unchanged, so TCommonLib keeps no state and adds no check of its
// own.
QString TCommonLib::VideoBitrateOption(const QString& item) const {
    return Command::VideoBitrateOption(item);
}

QString TCommonLib::VideoSizeOption(const QString& item) const {
    return Command::VideoSizeOption(item);
}

QString TCommonLib::FrameRateOption(const QString& item) const {
    return Command::FrameRateOption(item);
}

QString TCommonLib::AspectOption(const QString& item) const {
    return Command::AspectOption(item);
}

QString TCommonLib::AudioBitrateOption(const QString& item) const {
    return Command::AudioBitrateOption(item);
}

QString TCommonLib::VolumeOption(const QString& item) const {
    return Command::VolumeOption(item);
}

QString TCommonLib::AudioChannelsOption(const QString& item) const {
    return Command::AudioChannelsOption(item);
}

QString TCommonLib::SampleRateOption(const QString& item) const {
    return Command::SampleRateOption(item);
}

// The last three take the output type as an index rather than an item text, and they too return
// Command's answer unaltered.
QString TCommonLib::OutputTypeOption(int outputTypeIndex) const {
    return Command::OutputTypeOption(outputTypeIndex);
}

QString TCommonLib::FormatOption(int outputTypeIndex) const {
    return Command::FormatOption(outputTypeIndex);
}

QString TCommonLib::OutputExtension(int outputTypeIndex) const {
    return Command::OutputExtension(outputTypeIndex);
}
