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

#include "Options/UnitOption.h"
#include "OptionsWindows.h"
#include "ProgramTestMain.h"
#include "Shell/UnitConvert.h"
#include "WindowControls.h"

namespace {

// The eight option combos followed by the custom profile combo; this order is the order Positions
// reports them in.
QList<QComboBox*> NineCombos() {
    return {OptionsControl<QComboBox>("cbbVideoSize"),       OptionsControl<QComboBox>("cbbVideoBitrate"),
            OptionsControl<QComboBox>("cbbFramerate"),       OptionsControl<QComboBox>("cbbAspectratio"),
            OptionsControl<QComboBox>("cbbAudioBitrate"),    OptionsControl<QComboBox>("cbbAudioSample"),
            OptionsControl<QComboBox>("cbbAudioVolumeGain"), OptionsControl<QComboBox>("cbbAudioChannels"),
            OptionsControl<QComboBox>("cbbCustomProfile")};
}

// Collects current positions, -1 for no selection, so two lists compare all nine combos in one
// comparison.
QList<int> Positions(const QList<QComboBox*>& combos) {
    QList<int> positions;
    for (const QComboBox* combo : combos) positions << combo->currentIndex();
    return positions;
}

// The five fixed names that come before the custom profile names in the main window's quality
// combo.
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
        // Add, Save and Delete are 49 wide with 3 pixels between them: 304 + 49 + 3 = 356 and 356
        // + 49 + 3 = 408.
        QTest::newRow("Add") << "btnAdd"
                             << "Add" << QRect(304, 10, 49, 24);
        QTest::newRow("Save") << "btnSave"
                              << "Save" << QRect(356, 10, 49, 24);
        QTest::newRow("Delete") << "btnDel"
                                << "Delete" << QRect(408, 10, 49, 24);
        // OK and Cancel are 73 wide; OK ends at 369 and Cancel starts 15 pixels later at 384,
        // ending at 457.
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
        // The language row lies under the buttons.
        QCOMPARE(frmOption->minimumSize(), QSize(468, 299));
        QCOMPARE(frmOption->maximumSize(), QSize(468, 299));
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
        // Positions are inside the group box: the video combos stand at x 100 and the audio combos
        // at x 323, in rows at y 19, 51, 83 and 114.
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
        QCOMPARE(OptionsControl<QGroupBox>("grpAdvOptions")->title(), QString("Advanced Options"));
        QCOMPARE(OptionsControl<QGroupBox>("grpAdvOptions")->geometry(), QRect(12, 36, 449, 153));
        // The combo is searched within the group box, so one placed outside the group fails here
        // even if the dialog holds it.
        auto* box = OptionsControl<QGroupBox>("grpAdvOptions")->findChild<QComboBox*>(combo);
        QVERIFY(box);
        QCOMPARE(box->pos(), at);
        QVERIFY(!box->isEditable());
        const QList<QLabel*> labels = OptionsControl<QGroupBox>("grpAdvOptions")->findChildren<QLabel*>();
        // The label is found by its buddy, not by its name, and must end left of the combo.
        const auto buddyLabel =
            std::find_if(labels.begin(), labels.end(), [box](const QLabel* l) { return l->buddy() == box; });
        QVERIFY(buddyLabel != labels.end());
        QCOMPARE((*buddyLabel)->text(), label);
        QVERIFY((*buddyLabel)->geometry().right() < box->x());
        // Only the custom profile combo is editable, so a new profile name can be typed there; the
        // option combos only offer their lists.
        QVERIFY(OptionsControl<QComboBox>("cbbCustomProfile")->isEditable());
        QCOMPARE(OptionsControl<QLabel>("lblCustomProfile")->buddy(),
                 OptionsControl<QComboBox>("cbbCustomProfile"));
    }

    // Shown while the main window names the second profile: that profile is
    // selected, not loaded again; Cancel then puts back all nine positions.
    void cancelRestoresNinePositions() {
        // Position 6 minus the five quality names is profile 1, Car, which applying selects and
        // loads.
        MainControl<QComboBox>("cbbProfile")->setCurrentIndex(6);
        ApplyOutputTypeAndQuality();
        OptionsControl<QComboBox>("cbbVideoSize")->setCurrentIndex(9);
        // The dialog's selection is cleared from code and video size moved to position 9, so
        // showing must select Car again without loading it, or position 9 ("704x576") would be
        // overwritten.
        OptionsControl<QComboBox>("cbbCustomProfile")->setCurrentIndex(-1);
        frmOption->show();
        QCOMPARE(SelectedText(OptionsControl<QComboBox>("cbbCustomProfile")), QString("Car"));
        QCOMPARE(SelectedText(OptionsControl<QComboBox>("cbbVideoSize")), QString("704x576"));
        const QList<int> shown = Positions(NineCombos());

        // Each combo is set to its first item through the user's path, and the profile to Tablet,
        // which loads six combos over those choices.
        for (QComboBox* combo : NineCombos())
            UserChoose(combo, combo == OptionsControl<QComboBox>("cbbCustomProfile") ? 2 : 0);
        QVERIFY(Positions(NineCombos()) != shown);
        OptionsControl<QPushButton>("btnCancel")->click();
        // Cancel puts back the nine positions recorded when the dialog was shown, the profile
        // selection among them, and hides the dialog.
        QCOMPARE(Positions(NineCombos()), shown);
        QVERIFY(!frmOption->isVisible());
    }

    // A profile list that cannot be read shows the error box as the dialog
    // comes up; Cancel still puts back what the dialog showed.
    void unreadableProfileListStillLetsCancelRestore() {
        // The kernel refuses to read this process's own memory at address 0.
        QVERIFY(QFile::remove(windows->ConfigFile("UserProfileInfo.ini")));
        QVERIFY(QFile::link("/proc/self/mem", windows->ConfigFile("UserProfileInfo.ini")));
        OptionsControl<QComboBox>("cbbVideoSize")->setCurrentIndex(9);
        frmOption->show();
        // The message boxes are scripted, so the test counts them and reads their text instead of
        // waiting for a click.
        const auto boxes = windows->dialogs.callsOf(ScriptedDialogs::Kind::MessageBox);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].kind, 0);
        QVERIFY2(boxes[0].text.startsWith("Cannot open file"), qPrintable(boxes[0].text));
        // The read error does not keep the dialog from opening, and its positions are still
        // recorded.
        QVERIFY(frmOption->isVisible());
        const QList<int> shown = Positions(NineCombos());
        UserChoose(OptionsControl<QComboBox>("cbbVideoSize"), 0);
        OptionsControl<QPushButton>("btnCancel")->click();
        QCOMPARE(Positions(NineCombos()), shown);
        QCOMPARE(SelectedText(OptionsControl<QComboBox>("cbbVideoSize")), QString("704x576"));
    }

    // A name in the edit field keeps the main window's choice from being taken.
    void shownWithNameInEditField() {
        frmOption->show();
        OptionsControl<QComboBox>("cbbCustomProfile")->setEditText("Typed");
        // Closing keeps the typed text; the main window then names Car, but showing again keeps
        // the text and no selection.
        frmOption->close();
        MainControl<QComboBox>("cbbProfile")->setCurrentIndex(6);
        frmOption->show();
        QCOMPARE(OptionsControl<QComboBox>("cbbCustomProfile")->currentIndex(), -1);
        QCOMPARE(OptionsControl<QComboBox>("cbbCustomProfile")->currentText(), QString("Typed"));
    }

    void choosingProfileLoadsSixCombos() {
        frmOption->show();
        OptionsControl<QComboBox>("cbbAspectratio")->setCurrentIndex(1);
        OptionsControl<QComboBox>("cbbAudioVolumeGain")->setCurrentIndex(3);
        // Selecting from code loads nothing; only the user's choice does.
        const QString before = TupleTexts();
        // Index 2 becomes current by code without loading; the user's choice of the same index
        // below still loads Tablet.
        OptionsControl<QComboBox>("cbbCustomProfile")->setCurrentIndex(2);
        QCOMPARE(TupleTexts(), before);
        UserChoose(OptionsControl<QComboBox>("cbbCustomProfile"), 2);
        QCOMPARE(TupleTexts(), TabletTexts);
        // Aspect ratio and volume are not among the six loaded combos; 16:9 is the item set at
        // position 1 above.
        QCOMPARE(SelectedText(OptionsControl<QComboBox>("cbbAspectratio")), QString("16:9"));
        QCOMPARE(SelectedText(OptionsControl<QComboBox>("cbbAudioVolumeGain")), QString("75"));
    }

    // OK refills the quality combo with the names as stored now and shows
    // "Normal Quality" without applying its preset.
    void okRefillsQualityCombo() {
        frmOption->show();
        UserChoose(OptionsControl<QComboBox>("cbbCustomProfile"), 2);
        // The scripted answer is queued before the click, so Add's name prompt takes "Bike".
        windows->dialogs.inputBoxAnswers << QString("Bike");
        OptionsControl<QPushButton>("btnAdd")->click();
        OptionsControl<QPushButton>("btnApply")->click();
        QVERIFY(!frmOption->isVisible());
        // The refilled list shows the five quality names, then the stored names with the newly
        // added Bike last.
        QCOMPARE(ItemsOf(MainControl<QComboBox>("cbbProfile")),
                 (QualityItems + QStringList{"Phone", "Car", "Tablet", "Bike"}));
        QCOMPARE(SelectedText(MainControl<QComboBox>("cbbProfile")), QString("Normal Quality"));
        // Showing "Normal Quality" does not apply its preset: the combos still hold Tablet's
        // texts.
        QCOMPARE(TupleTexts(), TabletTexts);
    }

    // The language is written only when the user changes it, so OK alone
    // leaves a settings file as it was; Cancel takes a change back, and the
    // choice is shown again when the dialog comes up.
    void languageKeptOnlyWhenChanged() {
        const QString settings = windows->ConfigFile("UserSettings.ini");
        auto* language = OptionsControl<QComboBox>("cbbLanguage");
        frmOption->show();
        QCOMPARE(language->currentText(), QString("System"));
        QCOMPARE(ItemsOf(language), (QStringList{"System", "English", "Deutsch", "Français", "Español",
                                                 "Português (Brasil)", "Русский", "简体中文", "日本語"}));
        OptionsControl<QPushButton>("btnApply")->click();
        // OK with the language untouched must not create the settings file.
        QVERIFY(!QFile::exists(settings));

        frmOption->show();
        UserChoose(language, language->findText("日本語"));
        OptionsControl<QPushButton>("btnCancel")->click();
        // A language chosen and then cancelled is not written either.
        QVERIFY(!QFile::exists(settings));

        frmOption->show();
        QCOMPARE(language->currentText(), QString("System"));
        UserChoose(language, language->findText("Deutsch"));
        OptionsControl<QPushButton>("btnApply")->click();
        // Only the changed language is written, compared here byte for byte with its line endings.
        QCOMPARE(windows->ConfigBytes("UserSettings.ini"), QByteArray("\r\n[USRInfo]\r\nLanguage=de\r\n"));
        // Changing the combo from code while the dialog is hidden does not stick: showing it sets
        // the stored "Deutsch" again.
        language->setCurrentIndex(0);
        frmOption->show();
        QCOMPARE(language->currentText(), QString("Deutsch"));
    }

    void closeBoxRunsNeitherOkNorCancel() {
        frmOption->show();
        UserChoose(OptionsControl<QComboBox>("cbbCustomProfile"), 2);
        windows->dialogs.inputBoxAnswers << QString("Bike");
        OptionsControl<QPushButton>("btnAdd")->click();
        // The close box neither restores the positions as Cancel does nor refills the quality
        // combo as OK does.
        frmOption->close();
        QVERIFY(!frmOption->isVisible());
        QCOMPARE(TupleTexts(), TabletTexts);
        // Eight is the five quality names plus the three profiles from before the add; Bike is not
        // yet listed.
        QCOMPARE(MainControl<QComboBox>("cbbProfile")->count(), 8);
    }

    // After a delete and Cancel the quality combo keeps the old names; a
    // position there then names what stands at that position now, or nothing.
    void qualityComboOutlivesDeleteAndCancel() {
        frmOption->show();
        UserChoose(OptionsControl<QComboBox>("cbbCustomProfile"), 0);
        // Deleting Phone leaves Car and Tablet in the dialog, and Cancel does not bring Phone
        // back.
        OptionsControl<QPushButton>("btnDel")->click();
        OptionsControl<QPushButton>("btnCancel")->click();
        QCOMPARE(MainControl<QComboBox>("cbbProfile")->count(), 8);
        // Position 7 now maps to profile 2, past the end of the two-name list, so no profile is
        // selected.
        MainControl<QComboBox>("cbbProfile")->setCurrentIndex(7);
        ApplyOutputTypeAndQuality();
        QCOMPARE(OptionsControl<QComboBox>("cbbCustomProfile")->currentIndex(), -1);
        // Position 6 maps to profile 1, which is now Tablet, not the Car the quality combo still
        // shows there.
        MainControl<QComboBox>("cbbProfile")->setCurrentIndex(6);
        ApplyOutputTypeAndQuality();
        QCOMPARE(SelectedText(OptionsControl<QComboBox>("cbbCustomProfile")), QString("Tablet"));
        QCOMPARE(TupleTexts(), TabletTexts);
    }

    void buttonsSelectTheLastName() {
        frmOption->show();
        // Adding under an existing name adds nothing; the last name is selected.
        windows->dialogs.inputBoxAnswers << QString("Phone");
        OptionsControl<QPushButton>("btnAdd")->click();
        QCOMPARE(ItemsOf(OptionsControl<QComboBox>("cbbCustomProfile")),
                 (QStringList{"Phone", "Car", "Tablet"}));
        // After every button the last name in the list is selected.
        QCOMPARE(SelectedText(OptionsControl<QComboBox>("cbbCustomProfile")), QString("Tablet"));
        // Saving over a profile that is not the last one.
        UserChoose(OptionsControl<QComboBox>("cbbCustomProfile"), 1);
        OptionsControl<QPushButton>("btnSave")->click();
        QCOMPARE(SelectedText(OptionsControl<QComboBox>("cbbCustomProfile")), QString("Tablet"));
        // A new name appears at the end and is selected.
        OptionsControl<QComboBox>("cbbCustomProfile")->setEditText("Bike");
        // A name typed in the edit field that matches no profile is saved as a new one at the end.
        OptionsControl<QPushButton>("btnSave")->click();
        QCOMPARE(ItemsOf(OptionsControl<QComboBox>("cbbCustomProfile")),
                 (QStringList{"Phone", "Car", "Tablet", "Bike"}));
        QCOMPARE(SelectedText(OptionsControl<QComboBox>("cbbCustomProfile")), QString("Bike"));
        // Deleting the others one by one, down to an empty list and field.
        for (const QStringList& left : {QStringList{"Phone", "Car", "Tablet"}, QStringList{"Phone", "Car"},
                                        QStringList{"Phone"}, QStringList{}}) {
            OptionsControl<QPushButton>("btnDel")->click();
            QCOMPARE(ItemsOf(OptionsControl<QComboBox>("cbbCustomProfile")), left);
            QCOMPARE(OptionsControl<QComboBox>("cbbCustomProfile")->currentIndex(), int(left.size()) - 1);
        }
        QCOMPARE(OptionsControl<QComboBox>("cbbCustomProfile")->currentText(), QString());
        // The profile file is still written when the list is empty.
        QCOMPARE(windows->ConfigBytes("UserProfileInfo.ini"), QByteArray("\r\n\r\n"));
    }

    // A failed add reaches the user in the error box; the list stays as it was.
    void writeErrorShownInErrorBox() {
        frmOption->show();
        // Removing the Config directory makes the profile file impossible to create, so Add fails
        // before it asks for a name.
        QVERIFY(QDir(windows->app.filePath("Config")).removeRecursively());
        OptionsControl<QComboBox>("cbbCustomProfile")->setCurrentIndex(1);
        QTest::mouseClick(OptionsControl<QPushButton>("btnAdd"), Qt::LeftButton);
        const auto boxes = windows->dialogs.callsOf(ScriptedDialogs::Kind::MessageBox);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].kind, 0);
        QCOMPARE(boxes[0].caption, QString("Movarin"));
        QVERIFY2(boxes[0].text.startsWith("Cannot create file \"" + windows->app.filePath("Config/")),
                 qPrintable(boxes[0].text));
        // No input box was shown: the failure stops Add before the name prompt.
        QVERIFY(windows->dialogs.callsOf(ScriptedDialogs::Kind::InputBox).isEmpty());
        QCOMPARE(ItemsOf(OptionsControl<QComboBox>("cbbCustomProfile")),
                 (QStringList{"Phone", "Car", "Tablet"}));
        // The selection set before the click, Car, is kept, and the dialog stays open.
        QCOMPARE(SelectedText(OptionsControl<QComboBox>("cbbCustomProfile")), QString("Car"));
        QVERIFY(frmOption->isVisible());
    }
};

MOVARIN_TEST_MAIN(OptionsDialogTest)
#include "tst_optionsDialog.moc"
