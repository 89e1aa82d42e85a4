#pragma once
// The fixed vocabulary of a conversion: the option lists of the combos, the
// output types' extensions, and per encoding row the codec arguments, the
// container format and the quality presets. Every read returns a fresh copy
// of the stored texts in their stored order.
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Option lists: the combo items in order (their stored English texts; a
// combo shows them translated in the context "FormatTables" and keeps the
// English text as the item's data), then as the last text the decimal
// position of the item selected when the list is filled into its combo.
QStringList OutputTypeList();    // cbbOutputFiletype
QStringList QualityList();       // cbbProfile
QStringList VideoSizeList();     // cbbVideoSize
QStringList FrameRateList();     // cbbFramerate
QStringList VideoBitrateList();  // cbbVideoBitrate
QStringList AspectRatioList();   // cbbAspectratio
QStringList AudioBitrateList();  // cbbAudioBitrate
QStringList SampleRateList();    // cbbAudioSample
QStringList VolumeList();        // cbbAudioVolumeGain
QStringList ChannelList();       // cbbAudioChannels

// An option list taken apart: the items to show and the default position.
struct TOptionListParts {
    QStringList Items;
    int DefaultPosition = -1;
};
TOptionListParts SplitOptionList(const QStringList& optionList);

// By output type position: the extension of its output files, dot included.
QStringList ExtensionTable();

// By encoding row: codec arguments, container format ("none" for no format
// option) and five OptionTuple texts, one per quality position.
QStringList CodecTable();
QStringList FormatTable();
QStringList PresetTable(int encodingRow);  // empty for a row that does not exist

inline constexpr int OutputTypeCount = 6;
inline constexpr int EncodingRowCount = 6;

// The frame-rate item that asks for no rate: the source's own is kept.
inline constexpr char SourceFrameRateItem[] = QT_TRANSLATE_NOOP("FormatTables", "Same as source");

// The encoding row an output type uses, paired by meaning so that every output
// type writes what its caption says: the ".mp4" type takes the row without a
// container option, the "amr_nb" types the AMR-NB rows. The stored tables keep
// their own order; this is the one place that pairs them. -1 for a position
// that names no output type.
int EncodingRowOf(int outputType);

// The picture an output type writes: none (the AMR-NB types, sound only),
// MPEG-4 Part 2, or H.264, whose picture keeps the source's own shape. None
// for a position that names no output type.
enum class TPictureCodec { None, Mpeg4, H264 };
TPictureCodec PictureCodecOf(int outputType);
