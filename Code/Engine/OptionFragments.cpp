// TCommonLib's encoder option fragments: each turns one combo item, or the
// selected output type, into a piece of the command line with its own leading
// blank. A combo without an item at the index gives its fallback fragment.
#include <QComboBox>

#include "Common/UnitCommonLib.h"
#include "Options/FormatTables.h"

namespace {

QString ComboItem(const QComboBox* combo, int index) {
    if (combo == nullptr || index < 0 || index >= combo->count()) return {};
    return combo->itemText(index);
}

QString Fragment(const QString& option, const QString& item, const QString& fallback) {
    return item.isEmpty() ? fallback : option + item;
}

// The entry of a per-encoding-row table for the output type at `outputTypeIndex`.
QString EncodingRowEntry(const QStringList& table, int outputTypeIndex) {
    return table.value(EncodingRowOf(outputTypeIndex));
}

}  // namespace

QString TCommonLib::VideoBitrateOption(const QComboBox* combo, int index) const {
    return Fragment(" -b ", ComboItem(combo, index), " -b 512");
}

QString TCommonLib::VideoSizeOption(const QComboBox* combo, int index) const {
    return Fragment(" -s ", ComboItem(combo, index), " -s 320x240");
}

QString TCommonLib::FrameRateOption(const QComboBox* combo, int index) const {
    return Fragment(" -r ", ComboItem(combo, index), " -r 25");
}

QString TCommonLib::AspectOption(const QComboBox* combo, int index) const {
    return Fragment(" -aspect ", ComboItem(combo, index), " -aspect 4:3");
}

QString TCommonLib::AudioBitrateOption(const QComboBox* combo, int index) const {
    return Fragment(" -ab ", ComboItem(combo, index), " -ab 64");
}

QString TCommonLib::VolumeOption(const QComboBox* combo, int index) const {
    return Fragment(" -vol ", ComboItem(combo, index), " ");
}

QString TCommonLib::AudioChannelsOption(const QComboBox* combo, int index) const {
    // A channel caption starts with its channel count.
    return Fragment(" -ac ", ComboItem(combo, index).left(1), " -ac 2");
}

QString TCommonLib::SampleRateOption(const QComboBox* combo, int index) const {
    return Fragment(" -ar ", ComboItem(combo, index), " -ar 44100");
}

QString TCommonLib::OutputTypeOption(int outputTypeIndex) const {
    return " " + EncodingRowEntry(CodecTable(), outputTypeIndex);
}

QString TCommonLib::FormatOption(int outputTypeIndex) const {
    const QString format = EncodingRowEntry(FormatTable(), outputTypeIndex);
    return format == "none" || format.isEmpty() ? QString() : " -f " + format;
}

QString TCommonLib::OutputExtension(int outputTypeIndex) const {
    return ExtensionTable().value(outputTypeIndex);
}
