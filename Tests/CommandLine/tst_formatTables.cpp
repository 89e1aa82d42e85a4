// The constant option lists and encoding tables, and the pairing of output
// types with encoding rows.
#include <QtTest>

#include "Options/FormatTables.h"

class FormatTablesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row gives a list as its accessor returns it, how many real items it holds, the item at
    // the default position, and its first and last items.
    void optionLists_data() {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<int>("itemCount");
        QTest::addColumn<QString>("defaultItem");
        QTest::addColumn<QString>("firstItem");
        QTest::addColumn<QString>("lastItem");
        // The default output type is the first item, so its default position is 0.
        QTest::newRow("output types") << OutputTypeList() << 6 << "MPEG4 Video Files (*.mp4)"
                                      << "MPEG4 Video Files (*.mp4)"
                                      << "MP4 - H.264 Video Files (*.mp4)";
        QTest::newRow("quality") << QualityList() << 5 << "Normal Quality"
                                 << "Low Quality"
                                 << "Superb Quality";
        // Fourteen items, yet the returned list has 15 entries, because the default position
        // follows the items as text.
        QTest::newRow("video size") << VideoSizeList() << 14 << "160x120"
                                    << "128x96"
                                    << "1920x1080";
        QTest::newRow("frame rate") << FrameRateList() << 3 << "15"
                                    << "11"
                                    << "Same as source";
        QTest::newRow("video bitrate") << VideoBitrateList() << 11 << "128"
                                       << "40"
                                       << "8000";
        QTest::newRow("aspect") << AspectRatioList() << 2 << "4:3"
                                << "4:3"
                                << "16:9";
        QTest::newRow("audio bitrate") << AudioBitrateList() << 9 << "48"
                                       << "16"
                                       << "224";
        QTest::newRow("sample rate") << SampleRateList() << 4 << "44100"
                                     << "22050"
                                     << "48000";
        QTest::newRow("volume") << VolumeList() << 21 << "200"
                                << "0"
                                << "500";
        QTest::newRow("channels") << ChannelList() << 2 << "2 channels, Stereo"
                                  << "1 channel, Mono"
                                  << "2 channels, Stereo";
    }
    // SplitOptionList turns the stored list into Items and DefaultPosition; for VideoSizeList the
    // final text "1" becomes DefaultPosition 1, which indexes "160x120".
    void optionLists() {
        QFETCH(QStringList, list);
        QFETCH(int, itemCount);
        QFETCH(QString, defaultItem);
        QFETCH(QString, firstItem);
        QFETCH(QString, lastItem);
        // The default position travels as the last text and is no item.
        QCOMPARE(list.size(), itemCount + 1);
        const TOptionListParts parts = SplitOptionList(list);
        QCOMPARE(parts.Items.size(), itemCount);
        QCOMPARE(parts.Items.first(), firstItem);
        QCOMPARE(parts.Items.last(), lastItem);
        // The default must index a real item, never the trailing position text itself.
        QVERIFY(parts.DefaultPosition >= 0 && parts.DefaultPosition < itemCount);
        QCOMPARE(parts.Items.at(parts.DefaultPosition), defaultItem);
    }

    void listContents() {
        // The H.264 type's items come after the others', so stored tuples keep
        // pointing at the items they named.
        QCOMPARE(VideoSizeList(), (QStringList{"128x96", "160x120", "176x144", "220x176", "320x240",
                                               "352x240", "352x288", "480x272", "640x480", "704x576",
                                               "640x360", "854x480", "1280x720", "1920x1080", "1"}));
        // The trailing "2" points at "48", the default audio bitrate.
        QCOMPARE(AudioBitrateList(),
                 (QStringList{"16", "32", "48", "64", "80", "128", "160", "192", "224", "2"}));
        // The first six bitrates rise from 40 to 1024; 800 to 8000 follow them at positions 6 to
        // 10, so tuples stored earlier keep their positions.
        QCOMPARE(VideoBitrateList(), (QStringList{"40", "80", "128", "256", "512", "1024", "800", "1200",
                                                  "2500", "5000", "8000", "2"}));
        // The default "1" selects "15"; "Same as source" sits at position 2.
        QCOMPARE(FrameRateList(), (QStringList{"11", "15", "Same as source", "1"}));
        // Output types default to position 0; their order is the outputType index that
        // EncodingRowOf and ExtensionTable take.
        QCOMPARE(OutputTypeList(),
                 (QStringList{"MPEG4 Video Files (*.mp4)", "3GPP - MP4 Codec (*.3gp)",
                              "3GPP - amr_nb Codec (*.3gp)", "3GPP2 - MP4 Codec (*.3g2)",
                              "3GPP2 - amr_nb Codec (*.3g2)", "MP4 - H.264 Video Files (*.mp4)", "0"}));
        // Volume items are 0, 25, ... 500, so position p holds 25*p and the default "200" sits at
        // position 8.
        const QStringList volume = VolumeList();
        for (int position = 0; position < 21; ++position)
            QCOMPARE(volume.at(position), QString::number(25 * position));
        // A channel caption starts with its channel count.
        const QStringList channels = SplitOptionList(ChannelList()).Items;
        // Thus position 0 is the mono caption and position 1 the stereo one, which is what a
        // tuple's channel field selects.
        for (int i = 0; i < channels.size(); ++i) QCOMPARE(channels[i].left(1), QString::number(i + 1));
    }

    // Each accessor returns a new list: changing or shrinking one result leaves later calls with
    // their full 15 entries and first item.
    void readsAreFreshCopies() {
        QStringList list = VideoSizeList();
        list[0] = "changed";
        list.removeLast();
        QCOMPARE(VideoSizeList().first(), QString("128x96"));
        QCOMPARE(VideoSizeList().size(), 15);
        // Clearing a returned preset table does not empty the next PresetTable(0), which still has
        // five levels.
        QStringList presets = PresetTable(0);
        presets.clear();
        QCOMPARE(PresetTable(0).size(), 5);
    }

    void encodingRows() {
        // Extensions follow the output-type order, while CodecTable and FormatTable follow the
        // encoding-row order; outputTypePairing ties the two orders together.
        QCOMPARE(ExtensionTable(), (QStringList{".mp4", ".3gp", ".3gp", ".3g2", ".3g2", ".mp4"}));
        QCOMPARE(CodecTable(),
                 (QStringList{"-vcodec mpeg4 -acodec aac", "-acodec amr_nb", "-vcodec mpeg4 -acodec aac",
                              "-acodec amr_nb", "-vcodec mpeg4 -acodec aac", "-vcodec h264 -acodec aac"}));
        // Rows 0 and 1 write 3gp, rows 2 and 3 write 3g2, and rows 4 and 5 name no forced format.
        QCOMPARE(FormatTable(), (QStringList{"3gp", "3gp", "3g2", "3g2", "none", "none"}));
        // A tuple holds six positions: video size, frame rate, video bitrate, audio bitrate,
        // channels and sample rate, so "1|0|0|2|0|0" reads 160x120, 11, 40, 48, mono, 22050; the
        // mono ladder differs from the stereo one only by zeros in the last two fields.
        const QStringList stereo{"1|0|0|2|0|0", "1|0|1|4|1|1", "1|1|2|5|1|2", "1|1|3|7|1|2", "1|1|4|8|1|3"};
        const QStringList mono{"1|0|0|2|0|0", "1|0|1|4|0|0", "1|1|2|5|0|0", "1|1|3|7|0|0", "1|1|4|8|0|0"};
        // Rows 0, 2 and 4 carry the stereo ladder; rows 1 and 3, the amr_nb rows, carry the mono
        // one.
        QCOMPARE(PresetTable(0), stereo);
        QCOMPARE(PresetTable(1), mono);
        QCOMPARE(PresetTable(2), stereo);
        QCOMPARE(PresetTable(3), mono);
        QCOMPARE(PresetTable(4), stereo);
        QCOMPARE(PresetTable(5), (QStringList{"10|2|6|5|1|3", "11|2|7|5|1|3", "12|2|8|6|1|3", "13|2|9|7|1|3",
                                              "13|2|10|7|1|3"}));
        // Rows outside 0 to 5, on either side, give an empty table.
        QVERIFY(PresetTable(6).isEmpty());
        QVERIFY(PresetTable(-1).isEmpty());
    }

    // Every preset is six fields, each a position inside its list, and every
    // level of the first five types keeps the video size at 160x120.
    void presetsDecode() {
        // The lists are in tuple field order, so lists[field] decodes field number field.
        const QList<QStringList> lists{VideoSizeList(),    FrameRateList(), VideoBitrateList(),
                                       AudioBitrateList(), ChannelList(),   SampleRateList()};
        for (int row = 0; row < EncodingRowCount; ++row) {
            for (const QString& tuple : PresetTable(row)) {
                const QStringList fields = tuple.split('|');
                QCOMPARE(fields.size(), 6);
                for (int field = 0; field < 6; ++field) {
                    // Positions count real items only, so the trailing default text is split off
                    // first.
                    const QStringList items = SplitOptionList(lists[field]).Items;
                    bool ok = false;
                    const int position = fields[field].toInt(&ok);
                    QVERIFY(ok && position >= 0 && position < items.size());
                }
                // Field 0 is 1 in every one of these tuples, which decodes to 160x120.
                if (row < 5)
                    QCOMPARE(SplitOptionList(VideoSizeList()).Items.at(fields[0].toInt()),
                             QString("160x120"));
            }
        }
        // The stereo ladder's lowest level is the only one with one channel at 22050 Hz.
        const QStringList stereo = PresetTable(0);
        // Field 4 at position 0 is mono, and field 5 at position 0 is 22050, the first sample
        // rate.
        QCOMPARE(stereo[0].split('|')[4], QString("0"));
        QCOMPARE(stereo[0].split('|')[5], QString("0"));
        for (int level = 1; level < 5; ++level) QCOMPARE(stereo[level].split('|')[4], QString("1"));
    }

    // The H.264 levels, read back through their lists: box, rate and sound.
    void h264Levels() {
        // Each list is cut down to its real items so a tuple's positions index them directly.
        const QStringList sizes = SplitOptionList(VideoSizeList()).Items;
        const QStringList rates = SplitOptionList(FrameRateList()).Items;
        const QStringList bitrates = SplitOptionList(VideoBitrateList()).Items;
        const QStringList sound = SplitOptionList(AudioBitrateList()).Items;
        const QStringList channels = SplitOptionList(ChannelList()).Items;
        const QStringList sampleRates = SplitOptionList(SampleRateList()).Items;
        QStringList levels;
        // The first tuple "10|2|6|5|1|3" decodes to sizes[10] 640x360, rates[2] Same as source,
        // bitrates[6] 800, sound[5] 128, channels[1] stereo and sampleRates[3] 48000.
        for (const QString& tuple : PresetTable(EncodingRowOf(5))) {
            const QStringList f = tuple.split('|');
            levels << QStringList{sizes[f[0].toInt()], rates[f[1].toInt()],    bitrates[f[2].toInt()],
                                  sound[f[3].toInt()], channels[f[4].toInt()], sampleRates[f[5].toInt()]}
                          .join(' ');
        }
        // The last two levels share 1920x1080 and differ only in video bitrate, 5000 against 8000.
        QCOMPARE(levels, (QStringList{"640x360 Same as source 800 128 2 channels, Stereo 48000",
                                      "854x480 Same as source 1200 128 2 channels, Stereo 48000",
                                      "1280x720 Same as source 2500 160 2 channels, Stereo 48000",
                                      "1920x1080 Same as source 5000 192 2 channels, Stereo 48000",
                                      "1920x1080 Same as source 8000 192 2 channels, Stereo 48000"}));
    }

    // Each output type uses the row that writes what its caption promises.
    void outputTypePairing_data() {
        // Output type 0, plain MP4, maps to row 4, not row 0; types 1 to 4 map to rows 0 to 3 and
        // type 5 to row 5.
        QTest::addColumn<int>("outputType");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("codec");
        QTest::addColumn<QString>("format");
        QTest::newRow("mp4") << 0 << 4 << "-vcodec mpeg4 -acodec aac"
                             << "none";
        QTest::newRow("3gp mpeg4") << 1 << 0 << "-vcodec mpeg4 -acodec aac"
                                   << "3gp";
        QTest::newRow("3gp amr_nb") << 2 << 1 << "-acodec amr_nb"
                                    << "3gp";
        QTest::newRow("3g2 mpeg4") << 3 << 2 << "-vcodec mpeg4 -acodec aac"
                                   << "3g2";
        QTest::newRow("3g2 amr_nb") << 4 << 3 << "-acodec amr_nb"
                                    << "3g2";
        QTest::newRow("mp4 h264") << 5 << 5 << "-vcodec h264 -acodec aac"
                                  << "none";
    }
    void outputTypePairing() {
        QFETCH(int, outputType);
        QFETCH(int, row);
        QFETCH(QString, codec);
        QFETCH(QString, format);
        QCOMPARE(EncodingRowOf(outputType), row);
        QCOMPARE(CodecTable().at(row), codec);
        QCOMPARE(FormatTable().at(row), format);
        // Caption, extension and container agree.
        const QString caption = OutputTypeList().at(outputType);
        const QString extension = ExtensionTable().at(outputType);
        // The caption's pattern must name the type's extension, e.g. "(*.3gp)" for type 1.
        QVERIFY(caption.endsWith("(*" + extension + ")"));
        // Where a format is forced, it equals the extension without its dot.
        if (format != "none") QCOMPARE("." + format, extension);
        // Only the amr_nb captions use the audio-only amr_nb codec string.
        QCOMPARE(caption.contains("amr_nb"), codec.startsWith("-acodec amr_nb"));
        // AMR-NB rows carry the mono ladder.
        QCOMPARE(PresetTable(row) == PresetTable(1), codec.startsWith("-acodec"));
    }

    // Indices below 0 or at OutputTypeCount map to row -1.
    void pairingOutsideTheTypes() {
        QCOMPARE(EncodingRowOf(-1), -1);
        QCOMPARE(EncodingRowOf(OutputTypeCount), -1);
    }
};

// Runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(FormatTablesTest)
#include "tst_formatTables.moc"
