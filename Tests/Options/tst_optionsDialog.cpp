// The Options dialog: its layout, the positions it records when shown, the
// profile buttons with their refresh and selection rules, OK, Cancel and the
// close box.
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "Common/UnitCustomProc.h"
#include "Options/UnitOption.h"
#include "OptionsWindows.h"
#include "ProgramTestMain.h"
#include "Shell/UnitConvert.h"

namespace {

QList<QComboBox*> NineCombos() {
    return {frmOption->cbbVideoSize,       frmOption->cbbVideoBitrate,  frmOption->cbbFramerate,
            frmOption->cbbAspectratio,     frmOption->cbbAudioBitrate,  frmOption->cbbAudioSample,
            frmOption->cbbAudioVolumeGain, frmOption->cbbAudioChannels, frmOption->cbbCustomProfile};
}

QList<int> Positions(const QList<QComboBox*>& combos) {
    QList<int> positions;
    for (const QComboBox* combo : combos) positions << combo->currentIndex();
    return positions;
}

const QStringList QualityItems{"Low Quality", "Acceptable Quality", "Normal Quality", "Excellent Quality",
                               "Superb Quality"};

}  // namespace

class OptionsDialogTest : public OptionsWindowsTest {
    Q_OBJECT

public:
    OptionsDialogTest() : OptionsWindowsTest(ThreeProfiles()) {}

private Q_SLOTS:
    void layout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("place");
        QTest::newRow("Add") << "btnAdd"
                             << "Add" << QRect(304, 10, 49, 24);
        QTest::newRow("Save") << "btnSave"
                              << "Save" << QRect(356, 10, 49, 24);
        QTest::newRow("Delete") << "btnDel"
                                << "Delete" << QRect(408, 10, 49, 24);
        QTest::newRow("OK") << "btnApply"
                            << "OK" << QRect(296, 204, 73, 25);
        QTest::newRow("Cancel") << "btnCancel"
                                << "Cancel" << QRect(384, 204, 73, 25);
    }
    void layout() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, place);
        QCOMPARE(frmOption->windowTitle(), QString("Options"));
        QCOMPARE(frmOption->minimumSize(), QSize(468, 239));
        QCOMPARE(frmOption->maximumSize(), QSize(468, 239));
        QVERIFY(!frmOption->isModal());
        auto* button = frmOption->findChild<QPushButton*>(name);
        QVERIFY(button);
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->geometry(), place);
    }

    void optionColumns_data() {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("video size") << "cbbVideoSize"
                                    << "Video Size:" << QPoint(100, 19);
        QTest::newRow("video bitrate") << "cbbVideoBitrate"
                                       << "Video Bitrate(kbps):" << QPoint(100, 51);
        QTest::newRow("frame rate") << "cbbFramerate"
                                    << "Frame Rate(fps):" << QPoint(100, 83);
        QTest::newRow("aspect ratio") << "cbbAspectratio"
                                      << "Aspect Ratio:" << QPoint(100, 114);
        QTest::newRow("audio bitrate") << "cbbAudioBitrate"
                                       << "Audio Bitrate(kbps):" << QPoint(323, 19);
        QTest::newRow("audio sample") << "cbbAudioSample"
                                      << "Audio Sample(khz):" << QPoint(323, 51);
        QTest::newRow("volume") << "cbbAudioVolumeGain"
                                << "Audio Volume(%):" << QPoint(323, 83);
        QTest::newRow("channels") << "cbbAudioChannels"
                                  << "Audio Channels:" << QPoint(323, 114);
    }
    void optionColumns() {
        QFETCH(QString, combo);
        QFETCH(QString, label);
        QFETCH(QPoint, at);
        QCOMPARE(frmOption->grpAdvOptions->title(), QString("Advanced Options"));
        QCOMPARE(frmOption->grpAdvOptions->geometry(), QRect(12, 36, 449, 153));
        auto* box = frmOption->grpAdvOptions->findChild<QComboBox*>(combo);
        QVERIFY(box);
        QCOMPARE(box->pos(), at);
        QVERIFY(!box->isEditable());
        const QList<QLabel*> labels = frmOption->grpAdvOptions->findChildren<QLabel*>();
        const auto buddyLabel =
            std::find_if(labels.begin(), labels.end(), [box](const QLabel* l) { return l->buddy() == box; });
        QVERIFY(buddyLabel != labels.end());
        QCOMPARE((*buddyLabel)->text(), label);
        QVERIFY((*buddyLabel)->geometry().right() < box->x());
        QVERIFY(frmOption->cbbCustomProfile->isEditable());
        QCOMPARE(frmOption->lblCustomProfile->buddy(), frmOption->cbbCustomProfile);
    }

    // Shown while the main window names the second profile: that profile is
    // selected, not loaded again; Cancel then puts back all nine positions.
    void cancelRestoresNinePositions() {
        FrmMainForm->cbbProfile->setCurrentIndex(6);
        CustomProc->ApplyOutputTypeAndQuality();
        frmOption->cbbVideoSize->setCurrentIndex(9);
        frmOption->cbbCustomProfile->setCurrentIndex(-1);
        frmOption->show();
        QCOMPARE(SelectedText(frmOption->cbbCustomProfile), QString("Car"));
        QCOMPARE(SelectedText(frmOption->cbbVideoSize), QString("704x576"));
        const QList<int> shown = Positions(NineCombos());

        for (QComboBox* combo : NineCombos()) UserChoose(combo, combo == frmOption->cbbCustomProfile ? 2 : 0);
        QVERIFY(Positions(NineCombos()) != shown);
        frmOption->btnCancel->click();
        QCOMPARE(Positions(NineCombos()), shown);
        QVERIFY(!frmOption->isVisible());
    }

    // A profile list that cannot be read shows the error box as the dialog
    // comes up; Cancel still puts back what the dialog showed.
    void unreadableProfileListStillLetsCancelRestore() {
        // The kernel refuses to read this process's own memory at address 0.
        QVERIFY(QFile::remove(windows->ConfigFile("UserProfileInfo.ini")));
        QVERIFY(QFile::link("/proc/self/mem", windows->ConfigFile("UserProfileInfo.ini")));
        frmOption->cbbVideoSize->setCurrentIndex(9);
        frmOption->show();
        const auto boxes = windows->dialogs.callsOf(ScriptedDialogs::Kind::MessageBox);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].kind, 0);
        QVERIFY2(boxes[0].text.startsWith("Cannot open file"), qPrintable(boxes[0].text));
        QVERIFY(frmOption->isVisible());
        const QList<int> shown = Positions(NineCombos());
        UserChoose(frmOption->cbbVideoSize, 0);
        frmOption->btnCancel->click();
        QCOMPARE(Positions(NineCombos()), shown);
        QCOMPARE(SelectedText(frmOption->cbbVideoSize), QString("704x576"));
    }

    // A name in the edit field keeps the main window's choice from being taken.
    void shownWithNameInEditField() {
        frmOption->show();
        frmOption->cbbCustomProfile->setEditText("Typed");
        frmOption->close();
        FrmMainForm->cbbProfile->setCurrentIndex(6);
        frmOption->show();
        QCOMPARE(frmOption->cbbCustomProfile->currentIndex(), -1);
        QCOMPARE(frmOption->cbbCustomProfile->currentText(), QString("Typed"));
    }

    void choosingProfileLoadsSixCombos() {
        frmOption->show();
        frmOption->cbbAspectratio->setCurrentIndex(1);
        frmOption->cbbAudioVolumeGain->setCurrentIndex(3);
        // Selecting from code loads nothing; only the user's choice does.
        const QString before = TupleTexts();
        frmOption->cbbCustomProfile->setCurrentIndex(2);
        QCOMPARE(TupleTexts(), before);
        UserChoose(frmOption->cbbCustomProfile, 2);
        QCOMPARE(TupleTexts(), TabletTexts);
        QCOMPARE(SelectedText(frmOption->cbbAspectratio), QString("16:9"));
        QCOMPARE(SelectedText(frmOption->cbbAudioVolumeGain), QString("75"));
    }

    // OK refills the quality combo with the names as stored now and shows
    // "Normal Quality" without applying its preset.
    void okRefillsQualityCombo() {
        frmOption->show();
        UserChoose(frmOption->cbbCustomProfile, 2);
        windows->dialogs.inputBoxAnswers << QString("Bike");
        frmOption->btnAdd->click();
        frmOption->btnApply->click();
        QVERIFY(!frmOption->isVisible());
        QCOMPARE(ItemsOf(FrmMainForm->cbbProfile),
                 (QualityItems + QStringList{"Phone", "Car", "Tablet", "Bike"}));
        QCOMPARE(SelectedText(FrmMainForm->cbbProfile), QString("Normal Quality"));
        QCOMPARE(TupleTexts(), TabletTexts);
    }

    void closeBoxRunsNeitherOkNorCancel() {
        frmOption->show();
        UserChoose(frmOption->cbbCustomProfile, 2);
        windows->dialogs.inputBoxAnswers << QString("Bike");
        frmOption->btnAdd->click();
        frmOption->close();
        QVERIFY(!frmOption->isVisible());
        QCOMPARE(TupleTexts(), TabletTexts);
        QCOMPARE(FrmMainForm->cbbProfile->count(), 8);
    }

    // After a delete and Cancel the quality combo keeps the old names; a
    // position there then names what stands at that position now, or nothing.
    void qualityComboOutlivesDeleteAndCancel() {
        frmOption->show();
        UserChoose(frmOption->cbbCustomProfile, 0);
        frmOption->btnDel->click();
        frmOption->btnCancel->click();
        QCOMPARE(FrmMainForm->cbbProfile->count(), 8);
        FrmMainForm->cbbProfile->setCurrentIndex(7);
        CustomProc->ApplyOutputTypeAndQuality();
        QCOMPARE(frmOption->cbbCustomProfile->currentIndex(), -1);
        FrmMainForm->cbbProfile->setCurrentIndex(6);
        CustomProc->ApplyOutputTypeAndQuality();
        QCOMPARE(SelectedText(frmOption->cbbCustomProfile), QString("Tablet"));
        QCOMPARE(TupleTexts(), TabletTexts);
    }

    void buttonsSelectTheLastName() {
        frmOption->show();
        // Adding under an existing name adds nothing; the last name is selected.
        windows->dialogs.inputBoxAnswers << QString("Phone");
        frmOption->btnAdd->click();
        QCOMPARE(ItemsOf(frmOption->cbbCustomProfile), (QStringList{"Phone", "Car", "Tablet"}));
        QCOMPARE(SelectedText(frmOption->cbbCustomProfile), QString("Tablet"));
        // Saving over a profile that is not the last one.
        UserChoose(frmOption->cbbCustomProfile, 1);
        frmOption->btnSave->click();
        QCOMPARE(SelectedText(frmOption->cbbCustomProfile), QString("Tablet"));
        // A new name appears at the end and is selected.
        frmOption->cbbCustomProfile->setEditText("Bike");
        frmOption->btnSave->click();
        QCOMPARE(ItemsOf(frmOption->cbbCustomProfile), (QStringList{"Phone", "Car", "Tablet", "Bike"}));
        QCOMPARE(SelectedText(frmOption->cbbCustomProfile), QString("Bike"));
        // Deleting the others one by one, down to an empty list and field.
        for (const QStringList& left : {QStringList{"Phone", "Car", "Tablet"}, QStringList{"Phone", "Car"},
                                        QStringList{"Phone"}, QStringList{}}) {
            frmOption->btnDel->click();
            QCOMPARE(ItemsOf(frmOption->cbbCustomProfile), left);
            QCOMPARE(frmOption->cbbCustomProfile->currentIndex(), int(left.size()) - 1);
        }
        QCOMPARE(frmOption->cbbCustomProfile->currentText(), QString());
        QCOMPARE(windows->ConfigBytes("UserProfileInfo.ini"), QByteArray("\r\n\r\n"));
    }

    // A failed add reaches the user in the error box; the list stays as it was.
    void writeErrorShownInErrorBox() {
        frmOption->show();
        QVERIFY(QDir(windows->app.filePath("Config")).removeRecursively());
        frmOption->cbbCustomProfile->setCurrentIndex(1);
        QTest::mouseClick(frmOption->btnAdd, Qt::LeftButton);
        const auto boxes = windows->dialogs.callsOf(ScriptedDialogs::Kind::MessageBox);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].kind, 0);
        QCOMPARE(boxes[0].caption, QString("Movarin"));
        QVERIFY2(boxes[0].text.startsWith("Cannot create file \"" + windows->app.filePath("Config/")),
                 qPrintable(boxes[0].text));
        QVERIFY(windows->dialogs.callsOf(ScriptedDialogs::Kind::InputBox).isEmpty());
        QCOMPARE(ItemsOf(frmOption->cbbCustomProfile), (QStringList{"Phone", "Car", "Tablet"}));
        QCOMPARE(SelectedText(frmOption->cbbCustomProfile), QString("Car"));
        QVERIFY(frmOption->isVisible());
    }
};

MOVARIN_TEST_MAIN(OptionsDialogTest)
#include "tst_optionsDialog.moc"
