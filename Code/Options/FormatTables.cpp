/*
 * Holds the conversion's fixed lists as functions that return fresh QStringLists, and maps an
 * output type position to its encoding row and picture codec. Each option list ends with a default
 * position, which SplitOptionList peels off. The extension table is indexed by output type, and
 * the codec, format and preset tables by encoding row. EncodingRowOf is the only bridge between
 * the two indexings.
 */
#include "Options/FormatTables.h"

#include <QtGlobal>

#include <array>

namespace {

// Makes count items 0, step, 2*step and so on, then appends the default position.
QStringList NumberedList(int count, int step, int defaultPosition) {
    QStringList list;
    for (int position = 0; position < count; ++position) list << QString::number(position * step);
    list << QString::number(defaultPosition);
    return list;
}

const QStringList& StereoLadder() {
    static const QStringList ladder{"1|0|0|2|0|0", "1|0|1|4|1|1", "1|1|2|5|1|2", "1|1|3|7|1|2",
                                    "1|1|4|8|1|3"};
    return ladder;
}

const QStringList& MonoLadder() {
    static const QStringList ladder{"1|0|0|2|0|0", "1|0|1|4|0|0", "1|1|2|5|0|0", "1|1|3|7|0|0",
                                    "1|1|4|8|0|0"};
    return ladder;
}

// The H.264 levels: boxes of 640x360 to 1920x1080 at 800 to 8000 kbit/s, the
// source's frame rate, AAC at 128 to 192 kbit/s in stereo at 48000 Hz. Their
// items sit at the ends of the lists, after the items of the other types.
const QStringList& H264Ladder() {
    static const QStringList ladder{"10|2|6|5|1|3", "11|2|7|5|1|3", "12|2|8|6|1|3", "13|2|9|7|1|3",
                                    "13|2|10|7|1|3"};
    return ladder;
}

}  // namespace

QStringList OutputTypeList() {
    // QT_TRANSLATE_NOOP only marks each text for translation and leaves the English text in the
    // list; the trailing "0" selects the first item.
    return {QT_TRANSLATE_NOOP("FormatTables", "MPEG4 Video Files (*.mp4)"),
            QT_TRANSLATE_NOOP("FormatTables", "3GPP - MP4 Codec (*.3gp)"),
            QT_TRANSLATE_NOOP("FormatTables", "3GPP - amr_nb Codec (*.3gp)"),
            QT_TRANSLATE_NOOP("FormatTables", "3GPP2 - MP4 Codec (*.3g2)"),
            QT_TRANSLATE_NOOP("FormatTables", "3GPP2 - amr_nb Codec (*.3g2)"),
            QT_TRANSLATE_NOOP("FormatTables", "MP4 - H.264 Video Files (*.mp4)"),
            "0"};
}

QStringList QualityList() {
    // The default position 2 selects "Normal Quality".
    return {QT_TRANSLATE_NOOP("FormatTables", "Low Quality"),
            QT_TRANSLATE_NOOP("FormatTables", "Acceptable Quality"),
            QT_TRANSLATE_NOOP("FormatTables", "Normal Quality"),
            QT_TRANSLATE_NOOP("FormatTables", "Excellent Quality"),
            QT_TRANSLATE_NOOP("FormatTables", "Superb Quality"),
            "2"};
}

QStringList VideoSizeList() {
    // The default position 1 selects "160x120".
    return {"128x96",  "160x120", "176x144", "220x176", "320x240",  "352x240",   "352x288", "480x272",
            "640x480", "704x576", "640x360", "854x480", "1280x720", "1920x1080", "1"};
}

QStringList FrameRateList() {
    // The default position 1 selects "15".
    return {"11", "15", SourceFrameRateItem, "1"};
}

QStringList VideoBitrateList() {
    // The default position 2 selects "128".
    return {"40", "80", "128", "256", "512", "1024", "800", "1200", "2500", "5000", "8000", "2"};
}

QStringList AspectRatioList() {
    return {"4:3", "16:9", "0"};
}

QStringList AudioBitrateList() {
    // The default position 2 selects "48".
    return {"16", "32", "48", "64", "80", "128", "160", "192", "224", "2"};
}

QStringList SampleRateList() {
    // The default position 2 selects "44100".
    return {"22050", "32000", "44100", "48000", "2"};
}

QStringList VolumeList() {
    // Gives 21 items, 0, 25, up to 500, with default position 8, which is "200".
    return NumberedList(21, 25, 8);
}

QStringList ChannelList() {
    // The default position 1 selects stereo.
    return {QT_TRANSLATE_NOOP("FormatTables", "1 channel, Mono"),
            QT_TRANSLATE_NOOP("FormatTables", "2 channels, Stereo"), "1"};
}

TOptionListParts SplitOptionList(const QStringList& optionList) {
    // An empty list yields no items and the default position -1.
    if (optionList.isEmpty()) return {};
    // Every text but the last becomes an item; a last text that is not a number converts to 0.
    return {optionList.first(optionList.size() - 1), optionList.last().toInt()};
}

QStringList ExtensionTable() {
    // Two output types can share an extension; the index here is the output type, not the encoding
    // row.
    return {".mp4", ".3gp", ".3gp", ".3g2", ".3g2", ".mp4"};
}

QStringList CodecTable() {
    return {"-vcodec mpeg4 -acodec aac", "-acodec amr_nb",
            "-vcodec mpeg4 -acodec aac", "-acodec amr_nb",
            "-vcodec mpeg4 -acodec aac", "-vcodec h264 -acodec aac"};
}

QStringList FormatTable() {
    return {"3gp", "3gp", "3g2", "3g2", "none", "none"};
}

QStringList PresetTable(int encodingRow) {
    // Rows 0, 2 and 4 take the stereo ladder, rows 1 and 3 the mono ladder, and row 5 the H.264
    // ladder.
    switch (encodingRow) {
        case 0:
        case 2:
        case 4:
            return StereoLadder();
        case 1:
        case 3:
            return MonoLadder();
        case 5:
            return H264Ladder();
        default:
            return {};
    }
}

int EncodingRowOf(int outputType) {
    // Output type 0 (".mp4") uses row 4, with MPEG-4 and AAC and the format "none". Output type 2
    // (amr_nb in .3gp) uses row 1, "-acodec amr_nb" with the format "3gp". Output type 5 uses row
    // 5, H.264.
    static constexpr std::array<int, OutputTypeCount> Rows{4, 0, 1, 2, 3, 5};
    // The bounds are checked before the array is indexed.
    if (outputType < 0 || outputType >= OutputTypeCount) return -1;
    return Rows[outputType];
}

TPictureCodec PictureCodecOf(int outputType) {
    // By encoding row, in the order of CodecTable.
    static constexpr std::array<TPictureCodec, EncodingRowCount> Pictures{
        TPictureCodec::Mpeg4, TPictureCodec::None,  TPictureCodec::Mpeg4,
        TPictureCodec::None,  TPictureCodec::Mpeg4, TPictureCodec::H264};
    const int row = EncodingRowOf(outputType);
    // The cast to size_t follows the check that row is not negative. Output type 4 maps to row 3
    // and so gives None.
    return row < 0 ? TPictureCodec::None : Pictures[static_cast<size_t>(row)];
}
