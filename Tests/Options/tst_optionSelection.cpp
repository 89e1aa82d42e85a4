// Filling the option combos at start-up and setting them from the quality
// presets of the output type or from a custom profile, also when a command
// line is built.
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "Engine/CommandBuilder.h"
#include "Options/OptionSelection.h"
#include "Options/UnitOption.h"
#include "OptionsWindows.h"
#include "Shell/UnitConvert.h"
#include "WindowControls.h"

namespace {

// The six texts that TupleTexts joins with "|" for the MPEG4 type under Normal Quality; the
// start-up state and the "mp4 normal" preset row must both give exactly this string.
const QString NormalStereo = "160x120|15|128|128|2 channels, Stereo|44100";

}  // namespace

// Built from ThreeProfiles(), so the quality combo holds the five quality names followed by Phone,
// Car and Tablet: position 5 is the first profile and position 7 the third.
class OptionSelectionTest : public OptionsWindowsTest {
    Q_OBJECT

public:
    OptionSelectionTest() : OptionsWindowsTest(ThreeProfiles()) {}

private Q_SLOTS:
    void startUpState() {
        QCOMPARE(ItemsOf(MainControl<QComboBox>("cbbOutputFiletype")),
                 (QStringList{"MPEG4 Video Files (*.mp4)", "3GPP - MP4 Codec (*.3gp)",
                              "3GPP - amr_nb Codec (*.3gp)", "3GPP2 - MP4 Codec (*.3g2)",
                              "3GPP2 - amr_nb Codec (*.3g2)", "MP4 - H.264 Video Files (*.mp4)"}));
        QCOMPARE(MainControl<QComboBox>("cbbOutputFiletype")->currentIndex(), 0);
        QCOMPARE(ItemsOf(MainControl<QComboBox>("cbbProfile")),
                 (QStringList{"Low Quality", "Acceptable Quality", "Normal Quality", "Excellent Quality",
                              "Superb Quality", "Phone", "Car", "Tablet"}));
        QCOMPARE(SelectedText(MainControl<QComboBox>("cbbProfile")), QString("Normal Quality"));
        QCOMPARE(TupleTexts(), NormalStereo);
        QCOMPARE(SelectedText(OptionsControl<QComboBox>("cbbAspectratio")), QString("4:3"));
        QCOMPARE(SelectedText(OptionsControl<QComboBox>("cbbAudioVolumeGain")), QString("200"));
        // Checks the whole volume list by its length, 21 items, while only the selected "200" is
        // checked by text.
        QCOMPARE(OptionsControl<QComboBox>("cbbAudioVolumeGain")->count(), 21);
        // The dialog's profile list holds the names from the start, none selected.
        QCOMPARE(ItemsOf(OptionsControl<QComboBox>("cbbCustomProfile")),
                 (QStringList{"Phone", "Car", "Tablet"}));
        QCOMPARE(OptionsControl<QComboBox>("cbbCustomProfile")->currentIndex(), -1);
    }

    // The dialog's lists are narrow: an item that does not fit is drawn in
    // smaller lettering, never cut off ("2 channels, Sterec").
    void everyItemShowsWhole() {
        // Only the eight option combos are measured; the custom profile and language combos are
        // left out.
        for (const char* name :
             {"cbbVideoSize", "cbbVideoBitrate", "cbbFramerate", "cbbAspectratio", "cbbAudioBitrate",
              "cbbAudioSample", "cbbAudioVolumeGain", "cbbAudioChannels"}) {
            const auto* list = OptionsControl<QComboBox>(name);
            // The style option is filled from the combo itself, with its frame, so the style
            // reports the same edit field the combo paints its text into.
            QStyleOptionComboBox field;
            field.initFrom(list);
            field.frame = list->hasFrame();
            const int room =
                list->style()
                    ->subControlRect(QStyle::CC_ComboBox, &field, QStyle::SC_ComboBoxEditField, list)
                    .width();
            for (const QString& item : ItemsOf(list))
                QVERIFY2(QFontMetrics(list->font()).horizontalAdvance(item) < room,
                         qPrintable(name + (": " + item)));
        }
    }

    void presets_data() {
        // outputType is a position in cbbOutputFiletype and quality a position in cbbProfile; only
        // 0 to 4, the fixed quality names, are used here.
        QTest::addColumn<int>("outputType");
        QTest::addColumn<int>("quality");
        QTest::addColumn<QString>("texts");
        QTest::newRow("mp4 low: stereo ladder goes mono")
            << 0 << 0 << "160x120|11|40|48|1 channel, Mono|22050";
        QTest::newRow("mp4 normal") << 0 << 2 << NormalStereo;
        QTest::newRow("mp4 superb") << 0 << 4 << "160x120|15|512|224|2 channels, Stereo|48000";
        QTest::newRow("3gp mp4 acceptable") << 1 << 1 << "160x120|11|80|80|2 channels, Stereo|32000";
        QTest::newRow("3gp amr superb: mono ladder") << 2 << 4 << "160x120|15|512|224|1 channel, Mono|22050";
        QTest::newRow("3g2 mp4 excellent") << 3 << 3 << "160x120|15|256|192|2 channels, Stereo|44100";
        QTest::newRow("3g2 amr normal") << 4 << 2 << "160x120|15|128|128|1 channel, Mono|22050";
        // Every H.264 row keeps the frame rate "Same as source" and 48000, while size and video
        // bitrate climb with the quality.
        QTest::newRow("h264 low") << 5 << 0 << "640x360|Same as source|800|128|2 channels, Stereo|48000";
        QTest::newRow("h264 acceptable")
            << 5 << 1 << "854x480|Same as source|1200|128|2 channels, Stereo|48000";
        QTest::newRow("h264 normal") << 5 << 2 << "1280x720|Same as source|2500|160|2 channels, Stereo|48000";
        QTest::newRow("h264 excellent")
            << 5 << 3 << "1920x1080|Same as source|5000|192|2 channels, Stereo|48000";
        QTest::newRow("h264 superb") << 5 << 4
                                     << "1920x1080|Same as source|8000|192|2 channels, Stereo|48000";
    }
    void presets() {
        QFETCH(int, outputType);
        QFETCH(int, quality);
        QFETCH(QString, texts);
        // Scrambling first means a text the preset fails to set would keep its scrambled value and
        // fail the comparison, instead of passing by chance.
        ScrambleTupleCombos();
        MainControl<QComboBox>("cbbOutputFiletype")->setCurrentIndex(outputType);
        MainControl<QComboBox>("cbbProfile")->setCurrentIndex(quality);
        ApplyOutputTypeAndQuality();
        QCOMPARE(TupleTexts(), texts);
        // A preset never selects a custom profile in the dialog.
        QCOMPARE(OptionsControl<QComboBox>("cbbCustomProfile")->currentIndex(), -1);
    }

    void changingOutputTypeKeepsQuality() {
        MainControl<QComboBox>("cbbProfile")->setCurrentIndex(4);
        // Superb is applied under MPEG4 first; after the switch to position 2 (3GPP amr_nb) the
        // combos must match that type's own Superb row, the mono one in presets_data.
        ApplyOutputTypeAndQuality();
        MainControl<QComboBox>("cbbOutputFiletype")->setCurrentIndex(2);
        ApplyOutputTypeAndQuality();
        QCOMPARE(SelectedText(MainControl<QComboBox>("cbbProfile")), QString("Superb Quality"));
        QCOMPARE(TupleTexts(), QString("160x120|15|512|224|1 channel, Mono|22050"));
    }

    void customProfileInQualityCombo() {
        // Position 7 is the third profile, also before the Options dialog was
        // ever shown; no preset is laid over it, not even after a change of
        // output type.
        MainControl<QComboBox>("cbbProfile")->setCurrentIndex(7);
        // Position 7 minus the five quality names gives position 2 of the dialog's profile list,
        // which is Tablet.
        ApplyOutputTypeAndQuality();
        QCOMPARE(OptionsControl<QComboBox>("cbbCustomProfile")->currentIndex(), 2);
        QCOMPARE(TupleTexts(), TabletTexts);
        // A manual change after the load; applying again under another output type must load
        // Tablet once more, so this change is gone.
        OptionsControl<QComboBox>("cbbVideoSize")->setCurrentIndex(0);
        MainControl<QComboBox>("cbbOutputFiletype")->setCurrentIndex(4);
        ApplyOutputTypeAndQuality();
        QCOMPARE(TupleTexts(), TabletTexts);
    }

    void aspectAndVolumeSurviveEveryChange() {
        // Position 1 is "16:9" and position 14 "350"; the loop below runs over all six output
        // types and all eight quality positions, custom profiles included.
        OptionsControl<QComboBox>("cbbAspectratio")->setCurrentIndex(1);
        OptionsControl<QComboBox>("cbbAudioVolumeGain")->setCurrentIndex(14);
        for (int outputType = 0; outputType < 6; ++outputType) {
            MainControl<QComboBox>("cbbOutputFiletype")->setCurrentIndex(outputType);
            for (int quality = 0; quality < MainControl<QComboBox>("cbbProfile")->count(); ++quality) {
                MainControl<QComboBox>("cbbProfile")->setCurrentIndex(quality);
                ApplyOutputTypeAndQuality();
                QCOMPARE(SelectedText(OptionsControl<QComboBox>("cbbAspectratio")), QString("16:9"));
                QCOMPARE(SelectedText(OptionsControl<QComboBox>("cbbAudioVolumeGain")), QString("350"));
            }
        }
    }

    void noQualitySelectedChangesNothing() {
        ScrambleTupleCombos();
        const QString before = TupleTexts();
        // -1 leaves the quality combo with no selection; applying then must leave every combo as
        // it was.
        MainControl<QComboBox>("cbbProfile")->setCurrentIndex(-1);
        ApplyOutputTypeAndQuality();
        QCOMPARE(TupleTexts(), before);
    }

    void fillingAgainAppends() {
        // The framerate combo already holds "11", "15" and "Same as source" from start-up; the new
        // items are added after them, "0" shown as "Same as source", and the first item becomes
        // current.
        FillComboFromList(OptionsControl<QComboBox>("cbbFramerate"), {"11", "15", "0"});
        QCOMPARE(ItemsOf(OptionsControl<QComboBox>("cbbFramerate")),
                 (QStringList{"11", "15", "Same as source", "11", "15"}));
        QCOMPARE(OptionsControl<QComboBox>("cbbFramerate")->currentIndex(), 0);
    }

    // Convert applies the selected profile again before the combos are read,
    // and each file's trim start comes from its own row; without a selected
    // profile nothing changes, and a path in another letter case names no row.
    void trimStartAndTheProfileAppliedAgain() {
        // The fifth column, "00:00:05", is the trim start that TrimStartOf returns for this path.
        auto* row = new QTreeWidgetItem(
            QStringList{"True", "/clips/a.avi", "1.00 MB", "00:01:00", "00:00:05", "00:01:00", "00:00:55"});
        MainControl<QTreeWidget>("dxTreeSourceFileInfo")->addTopLevelItem(row);
        // The trims are read once here, so every TrimStartOf call below works on this one list.
        const QList<TSourceTrim> trims = FrmMainForm->SourceTrims();

        ScrambleTupleCombos();
        const QString scrambled = TupleTexts();
        QCOMPARE(Command::TrimStartOf(trims, "/clips/a.avi"), QString("00:00:05"));
        // No custom profile is selected yet, so LoadCustomProfile leaves the scrambled combos as
        // they are.
        FrmMainForm->LoadCustomProfile();
        QCOMPARE(TupleTexts(), scrambled);

        // Selecting Car from code loads nothing; only the LoadCustomProfile call below does.
        OptionsControl<QComboBox>("cbbCustomProfile")->setCurrentIndex(1);
        QCOMPARE(Command::TrimStartOf(trims, "/clips/other.avi"), QString());
        // Paths are compared with letter case, so this one matches no row.
        QCOMPARE(Command::TrimStartOf(trims, "/CLIPS/A.AVI"), QString());
        QCOMPARE(TupleTexts(), scrambled);
        QCOMPARE(Command::TrimStartOf(trims, "/clips/a.avi"), QString("00:00:05"));
        FrmMainForm->LoadCustomProfile();
        QCOMPARE(TupleTexts(), CarTexts);
    }
};

QTEST_MAIN(OptionSelectionTest)
#include "tst_optionSelection.moc"
