// Filling the option combos at start-up and setting them from the quality
// presets of the output type or from a custom profile, also when a command
// line is built.
#include <QComboBox>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "Common/UnitCustomProc.h"
#include "Options/UnitOption.h"
#include "OptionsWindows.h"
#include "Shell/UnitConvert.h"

namespace {

const QString NormalStereo = "160x120|15|128|128|2 channels, Stereo|44100";

}  // namespace

class OptionSelectionTest : public OptionsWindowsTest {
    Q_OBJECT

public:
    OptionSelectionTest() : OptionsWindowsTest(ThreeProfiles()) {}

private Q_SLOTS:
    void startUpState() {
        QCOMPARE(ItemsOf(FrmMainForm->cbbOutputFiletype),
                 (QStringList{"MPEG4 Video Files (*.mp4)", "3GPP - MP4 Codec (*.3gp)",
                              "3GPP - amr_nb Codec (*.3gp)", "3GPP2 - MP4 Codec (*.3g2)",
                              "3GPP2 - amr_nb Codec (*.3g2)"}));
        QCOMPARE(FrmMainForm->cbbOutputFiletype->currentIndex(), 0);
        QCOMPARE(ItemsOf(FrmMainForm->cbbProfile),
                 (QStringList{"Low Quality", "Acceptable Quality", "Normal Quality", "Excellent Quality",
                              "Superb Quality", "Phone", "Car", "Tablet"}));
        QCOMPARE(SelectedText(FrmMainForm->cbbProfile), QString("Normal Quality"));
        QCOMPARE(TupleTexts(), NormalStereo);
        QCOMPARE(SelectedText(frmOption->cbbAspectratio), QString("4:3"));
        QCOMPARE(SelectedText(frmOption->cbbAudioVolumeGain), QString("200"));
        QCOMPARE(frmOption->cbbAudioVolumeGain->count(), 21);
        // The dialog's profile list holds the names from the start, none selected.
        QCOMPARE(ItemsOf(frmOption->cbbCustomProfile), (QStringList{"Phone", "Car", "Tablet"}));
        QCOMPARE(frmOption->cbbCustomProfile->currentIndex(), -1);
    }

    void presets_data() {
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
    }
    void presets() {
        QFETCH(int, outputType);
        QFETCH(int, quality);
        QFETCH(QString, texts);
        ScrambleTupleCombos();
        FrmMainForm->cbbOutputFiletype->setCurrentIndex(outputType);
        FrmMainForm->cbbProfile->setCurrentIndex(quality);
        CustomProc->ApplyOutputTypeAndQuality();
        QCOMPARE(TupleTexts(), texts);
        QCOMPARE(frmOption->cbbCustomProfile->currentIndex(), -1);
    }

    void changingOutputTypeKeepsQuality() {
        FrmMainForm->cbbProfile->setCurrentIndex(4);
        CustomProc->ApplyOutputTypeAndQuality();
        FrmMainForm->cbbOutputFiletype->setCurrentIndex(2);
        CustomProc->ApplyOutputTypeAndQuality();
        QCOMPARE(SelectedText(FrmMainForm->cbbProfile), QString("Superb Quality"));
        QCOMPARE(TupleTexts(), QString("160x120|15|512|224|1 channel, Mono|22050"));
    }

    void customProfileInQualityCombo() {
        // Position 7 is the third profile, also before the Options dialog was
        // ever shown; no preset is laid over it, not even after a change of
        // output type.
        FrmMainForm->cbbProfile->setCurrentIndex(7);
        CustomProc->ApplyOutputTypeAndQuality();
        QCOMPARE(frmOption->cbbCustomProfile->currentIndex(), 2);
        QCOMPARE(TupleTexts(), TabletTexts);
        frmOption->cbbVideoSize->setCurrentIndex(0);
        FrmMainForm->cbbOutputFiletype->setCurrentIndex(4);
        CustomProc->ApplyOutputTypeAndQuality();
        QCOMPARE(TupleTexts(), TabletTexts);
    }

    void aspectAndVolumeSurviveEveryChange() {
        frmOption->cbbAspectratio->setCurrentIndex(1);
        frmOption->cbbAudioVolumeGain->setCurrentIndex(14);
        for (int outputType = 0; outputType < 5; ++outputType) {
            FrmMainForm->cbbOutputFiletype->setCurrentIndex(outputType);
            for (int quality = 0; quality < FrmMainForm->cbbProfile->count(); ++quality) {
                FrmMainForm->cbbProfile->setCurrentIndex(quality);
                CustomProc->ApplyOutputTypeAndQuality();
                QCOMPARE(SelectedText(frmOption->cbbAspectratio), QString("16:9"));
                QCOMPARE(SelectedText(frmOption->cbbAudioVolumeGain), QString("350"));
            }
        }
    }

    void noQualitySelectedChangesNothing() {
        ScrambleTupleCombos();
        const QString before = TupleTexts();
        FrmMainForm->cbbProfile->setCurrentIndex(-1);
        CustomProc->ApplyOutputTypeAndQuality();
        QCOMPARE(TupleTexts(), before);
    }

    void fillingAgainAppends() {
        CustomProc->FillComboFromList(frmOption->cbbFramerate, {"11", "15", "0"});
        QCOMPARE(ItemsOf(frmOption->cbbFramerate), (QStringList{"11", "15", "11", "15"}));
        QCOMPARE(frmOption->cbbFramerate->currentIndex(), 0);
    }

    // Building a command line applies the selected profile again, before the
    // combos are read; without a matching row or a selected profile nothing
    // changes.
    void trimStartReappliesProfile() {
        auto* row = new QTreeWidgetItem(
            QStringList{"True", "/clips/a.avi", "1.00 MB", "00:01:00", "00:00:05", "00:01:00", "00:00:55"});
        FrmMainForm->dxTreeSourceFileInfo->addTopLevelItem(row);

        ScrambleTupleCombos();
        const QString scrambled = TupleTexts();
        QCOMPARE(CustomProc->TrimStartOf("/clips/a.avi"), QString("00:00:05"));
        QCOMPARE(TupleTexts(), scrambled);

        frmOption->cbbCustomProfile->setCurrentIndex(1);
        QCOMPARE(CustomProc->TrimStartOf("/clips/other.avi"), QString());
        QCOMPARE(TupleTexts(), scrambled);
        QCOMPARE(CustomProc->TrimStartOf("/CLIPS/A.AVI"), QString("00:00:05"));
        QCOMPARE(TupleTexts(), CarTexts);
    }
};

QTEST_MAIN(OptionSelectionTest)
#include "tst_optionSelection.moc"
