// The main window's own behaviour: its first showing, the output settings'
// commands, the accessible names, and the close sequence.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QStyleOptionViewItem>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "ChildTestRun.h"
#include "Common/IniFile32.h"
#include "Common/UnitCommonLib.h"
#include "Common/UnitCustomProc.h"
#include "FileBytes.h"
#include "Options/UnitOption.h"
#include "OptionsWindows.h"
#include "ProgramTestMain.h"
#include "Shell/StartUp.h"
#include "Shell/UnitConvert.h"
#include "StartedProgram.h"
#include "WindowControls.h"

namespace {

// Set in the child process a close test starts: the file its message boxes
// are written to, one "kind<TAB>text" line each.
const char* const CloseChild = "MOVARIN_MAINWINDOW_CLOSE_CHILD";

// The child's dialogs: it ends without returning to the test, so what it
// showed has to be on disk already.
class MessageBoxFile final : public Dialogs {
public:
    explicit MessageBoxFile(const QString& path) : path_(path) { setDialogs(this); }
    ~MessageBoxFile() override { setDialogs(nullptr); }
    MessageBoxFile(const MessageBoxFile&) = delete;
    MessageBoxFile& operator=(const MessageBoxFile&) = delete;

    bool messageBox(const QString&, const QString& text, int kind) override {
        QFile file(path_);
        return file.open(QIODevice::Append) &&
               file.write(QString("%1\t%2\n").arg(kind).arg(text).toUtf8()) > 0;
    }
    bool inputBox(const QString&, const QString&, QString&) override { return false; }
    QStringList openFiles(const QString&, const QString&, const QStringList&) override { return {}; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }

private:
    QString path_;
};

QString Setting(const QString& settingsFile, const QString& key) {
    return TIniFile32(settingsFile).ReadString("USRInfo", key, "<missing>");
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The real first showing, splash included: everything the window shows
    // is ready before it appears, and only once.
    void firstShowingStartsTheProgram() {
        TempAppFolder app;
        ScriptedDialogs dialogs;
        QVERIFY(WriteFileBytes(app.filePath("Config/UserSettings.ini"),
                               "[USRInfo]\r\nOutDir=/films/out\r\nSHUTDOWN=1\r\nSHWDDir=0\r\n"));
        CreateStartWindows();
        QVERIFY(!CustomProc);
        FrmMainForm->show();
        QVERIFY(CustomProc);
        QVERIFY(FrmMainForm->windowTitle().startsWith("Movarin "));
        QCOMPARE(MainControl<QComboBox>("cbbOutputFiletype")->count(), 5);
        QCOMPARE(SelectedText(MainControl<QComboBox>("cbbOutputFiletype")),
                 QString("MPEG4 Video Files (*.mp4)"));
        QCOMPARE(SelectedText(MainControl<QComboBox>("cbbProfile")), QString("Normal Quality"));
        QCOMPARE(TupleTexts(), QString("160x120|15|128|128|2 channels, Stereo|44100"));
        QCOMPARE(MainControl<QLineEdit>("edtOutputFolder")->text(), QString("/films/out"));
        QVERIFY(MainControl<QCheckBox>("chkShutdown")->isChecked());
        QVERIFY(!MainControl<QCheckBox>("chkShowOutputDirectory")->isChecked());
        QVERIFY(FrmMainForm->acceptDrops());

        FrmMainForm->hide();
        FrmMainForm->show();
        QCOMPARE(MainControl<QComboBox>("cbbOutputFiletype")->count(), 5);
        QVERIFY(dialogs.calls.isEmpty());
        FreeProgram();
    }

    // Only the user's own choice in the output-type or quality combo applies
    // a preset; a selection made from code leaves the options alone.
    void userChoiceAppliesThePreset_data() {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("outputType");
        QTest::addColumn<int>("quality");
        QTest::addColumn<bool>("profiles");
        QTest::addColumn<QString>("texts");
        QTest::newRow("output type, Down") << "cbbOutputFiletype" << int(Qt::Key_Down) << 0 << 1 << false
                                           << "160x120|11|80|80|2 channels, Stereo|32000";
        QTest::newRow("output type, End") << "cbbOutputFiletype" << int(Qt::Key_End) << 0 << 2 << false
                                          << "160x120|15|128|128|1 channel, Mono|22050";
        QTest::newRow("quality, Home") << "cbbProfile" << int(Qt::Key_Home) << 0 << 2 << false
                                       << "160x120|11|40|48|1 channel, Mono|22050";
        QTest::newRow("quality, End") << "cbbProfile" << int(Qt::Key_End) << 2 << 2 << false
                                      << "160x120|15|512|224|1 channel, Mono|22050";
        QTest::newRow("quality, End on a custom profile")
            << "cbbProfile" << int(Qt::Key_End) << 0 << 2 << true << TabletTexts;
    }
    void userChoiceAppliesThePreset() {
        QFETCH(QString, combo);
        QFETCH(int, key);
        QFETCH(int, outputType);
        QFETCH(int, quality);
        QFETCH(bool, profiles);
        QFETCH(QString, texts);
        OptionsWindows windows(profiles ? ThreeProfiles() : QByteArray());
        FrmMainForm->show();
        ScrambleTupleCombos();
        const QString scrambled = TupleTexts();
        MainControl<QComboBox>("cbbOutputFiletype")->setCurrentIndex(outputType);
        MainControl<QComboBox>("cbbProfile")->setCurrentIndex(quality);
        QCOMPARE(TupleTexts(), scrambled);

        auto* chosen = FrmMainForm->findChild<QComboBox*>(combo);
        QVERIFY(chosen);
        chosen->setFocus();
        QTest::keyClick(chosen, Qt::Key(key));
        QCOMPARE(TupleTexts(), texts);
        if (profiles)
            QCOMPARE(SelectedText(OptionsControl<QComboBox>("cbbCustomProfile")), QString("Tablet"));
    }

    void optionsCommandShowsTheDialogBesideTheWindow() {
        OptionsWindows windows;
        FrmMainForm->show();
        QVERIFY(!frmOption->isVisible());
        QTest::mouseClick(MainControl<QAbstractButton>("btnOptions"), Qt::LeftButton);
        QVERIFY(frmOption->isVisible());
        QVERIFY(!frmOption->isModal());
        QVERIFY(!QApplication::activeModalWidget());
        // The main window still answers the user.
        ScrambleTupleCombos();
        MainControl<QComboBox>("cbbProfile")->setFocus();
        QTest::keyClick(MainControl<QComboBox>("cbbProfile"), Qt::Key_Home);
        QCOMPARE(TupleTexts(), QString("160x120|11|40|48|1 channel, Mono|22050"));
    }

    void browseButtonPutsTheChosenFolderInTheBox() {
        OptionsWindows windows;
        FrmMainForm->show();
        const QString before = MainControl<QLineEdit>("edtOutputFolder")->text();
        const QString chosen = windows.app.filePath("Chosen");
        QVERIFY(QDir().mkpath(chosen));
        windows.dialogs.chooseFolderAnswers = {chosen};
        QTest::mouseClick(MainControl<QAbstractButton>("RzBmpButton1"), Qt::LeftButton);
        QCOMPARE(MainControl<QLineEdit>("edtOutputFolder")->text(), chosen);
        // Cancelled: the folder stays.
        QTest::mouseClick(MainControl<QAbstractButton>("RzBmpButton1"), Qt::LeftButton);
        QCOMPARE(MainControl<QLineEdit>("edtOutputFolder")->text(), chosen);
        const auto asked = windows.dialogs.callsOf(ScriptedDialogs::Kind::ChooseFolder);
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked[0].caption, QString("Please select output folder:"));
        QVERIFY(chosen != before);
    }

    void controlsCarryAccessibleNames() {
        OptionsWindows windows;
        int controls = 0;
        for (QWidget* control : FrmMainForm->findChildren<QWidget*>()) {
            const bool command = qobject_cast<QAbstractButton*>(control) ||
                                 qobject_cast<QComboBox*>(control) || qobject_cast<QLineEdit*>(control) ||
                                 qobject_cast<QTreeWidget*>(control);
            if (!command || control->objectName().isEmpty()) continue;
            ++controls;
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
        }
        QVERIFY(controls >= 15);
        const QList<QPair<const char*, QWidget*>> buddies{
            {"lblOutputFileTypeName", MainControl<QComboBox>("cbbOutputFiletype")},
            {"lblProfileSettings", MainControl<QComboBox>("cbbProfile")},
            {"lblOutputFolderInfo", MainControl<QLineEdit>("edtOutputFolder")}};
        for (const auto& [label, control] : buddies) {
            const auto* found = FrmMainForm->findChild<QLabel*>(label);
            QVERIFY2(found && found->buddy() == control, label);
        }
    }

    // The check column's text is what the conversion reads; the check box is
    // what the user ticks. Each follows the other.
    void checkColumnFollowsCheckBox() {
        TempAppFolder app;
        StartProgramWithoutSplash();
        const auto freeProgram = qScopeGuard([] { FreeProgram(); });
        QTreeWidget* grid = MainControl<QTreeWidget>("dxTreeSourceFileInfo");
        grid->addTopLevelItem(new QTreeWidgetItem(
            QStringList{"True", "/c/a.avi", "1.00 MB", "00:00:05", "00:00:00", "00:00:05", "00:00:05"}));
        auto* unchecked = new QTreeWidgetItem(QStringList{"False", "/c/b.avi"});
        grid->addTopLevelItem(unchecked);
        QTreeWidgetItem* checked = grid->topLevelItem(0);
        QCOMPARE(checked->checkState(TFrmMainForm::dxtrlchkCheckStatus), Qt::Checked);
        QCOMPARE(unchecked->checkState(TFrmMainForm::dxtrlchkCheckStatus), Qt::Unchecked);

        checked->setCheckState(TFrmMainForm::dxtrlchkCheckStatus, Qt::Unchecked);
        QCOMPARE(checked->text(TFrmMainForm::dxtrlchkCheckStatus), QString("False"));
        unchecked->setText(TFrmMainForm::dxtrlchkCheckStatus, "True");
        QCOMPARE(unchecked->checkState(TFrmMainForm::dxtrlchkCheckStatus), Qt::Checked);

        // A click on the box, as the user does it.
        FrmMainForm->show();
        QVERIFY(QTest::qWaitForWindowExposed(FrmMainForm));
        const QModelIndex index = grid->model()->index(0, TFrmMainForm::dxtrlchkCheckStatus);
        QStyleOptionViewItem option;
        option.initFrom(grid->viewport());
        option.rect = grid->visualRect(index);
        option.features = QStyleOptionViewItem::HasCheckIndicator;
        const QRect box = grid->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, grid);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, box.center());
        QCOMPARE(checked->text(TFrmMainForm::dxtrlchkCheckStatus), QString("True"));
        QCOMPARE(checked->checkState(TFrmMainForm::dxtrlchkCheckStatus), Qt::Checked);
    }

    // The windows as start-up leaves them, and the program folder the
    // program-wide objects learnt.
    void windowsCarryTheirNames() {
        TempAppFolder app;
        StartProgramWithoutSplash();
        const auto freeProgram = qScopeGuard([] { FreeProgram(); });
        QCOMPARE(CommonLib->ExeFolder, app.path());
        QCOMPARE(MainControl<QTreeWidget>("dxTreeSourceFileInfo")->columnCount(), 7);
        const QTreeWidgetItem* header = MainControl<QTreeWidget>("dxTreeSourceFileInfo")->headerItem();
        QStringList captions;
        for (int column = 0; column < 7; ++column) captions << header->text(column);
        QCOMPARE(captions, (QStringList{"", "File Name", "File Size", "Duration", "Start Time", "End Time",
                                        "Cut Time"}));
        for (const char* name : {"dxTreeSourceFileInfo", "cbbOutputFiletype", "cbbProfile", "edtOutputFolder",
                                 "chkShowOutputDirectory", "chkShutdown", "lblTitle"})
            QVERIFY2(FrmMainForm->findChild<QWidget*>(name) != nullptr, name);
        for (const char* name :
             {"cbbVideoSize", "cbbVideoBitrate", "cbbFramerate", "cbbAspectratio", "cbbAudioBitrate",
              "cbbAudioSample", "cbbAudioVolumeGain", "cbbAudioChannels", "cbbCustomProfile"}) {
            auto* combo = frmOption->findChild<QComboBox*>(name);
            QVERIFY2(combo != nullptr, name);
            if (combo != OptionsControl<QComboBox>("cbbCustomProfile")) QVERIFY2(combo->count() > 0, name);
        }
        // The built-in layout, before any user settings are loaded into it.
        const TFrmMainForm builtIn;
        QVERIFY(builtIn.findChild<QCheckBox*>("chkShowOutputDirectory")->isChecked());
        QVERIFY(!builtIn.findChild<QCheckBox*>("chkShutdown")->isChecked());
        QCOMPARE(MainControl<QComboBox>("cbbOutputFiletype")->currentText(),
                 QString("MPEG4 Video Files (*.mp4)"));
        QCOMPARE(MainControl<QComboBox>("cbbProfile")->currentText(), QString("Normal Quality"));
        QCOMPARE(OptionsControl<QComboBox>("cbbAudioVolumeGain")->count(), 21);
        QCOMPARE(OptionsControl<QComboBox>("cbbAudioVolumeGain")->currentText(), QString("200"));
    }

    // The close sequence ends the process, so each case runs in a child
    // process of this test, in the test's program folder.
    void closeSavesTheSettingsAndEnds_data() {
        QTest::addColumn<bool>("configIsFile");
        QTest::addColumn<bool>("batchRunning");
        QTest::newRow("settings written") << false << false;
        QTest::newRow("settings cannot be written") << true << false;
        QTest::newRow("refused while a batch runs") << false << true;
    }
    void closeSavesTheSettingsAndEnds() {
        QFETCH(bool, configIsFile);
        QFETCH(bool, batchRunning);
        if (qEnvironmentVariableIsSet(CloseChild)) {
            MessageBoxFile boxes(qEnvironmentVariable(CloseChild));
            StartProgramWithoutSplash();
            FrmMainForm->show();
            MainControl<QLineEdit>("edtOutputFolder")->setText("/films/converted");
            MainControl<QCheckBox>("chkShutdown")->setChecked(true);
            MainControl<QCheckBox>("chkShowOutputDirectory")->setChecked(false);
            FrmMainForm->setEnabled(!batchRunning);
            FrmMainForm->close();
            QVERIFY2(batchRunning, "the program went on after its close");
            QVERIFY(FrmMainForm->isVisible());
            FreeProgram();
            return;
        }

        TempAppFolder app;
        const QString settings = app.filePath("Config/UserSettings.ini");
        if (configIsFile) {
            QVERIFY(QDir(app.filePath("Config")).removeRecursively());
            QVERIFY(WriteFileBytes(app.filePath("Config"), "not a folder"));
        }
        const QString boxes = app.filePath("boxes.txt");
        QProcessEnvironment environment;
        environment.insert(CloseChild, boxes);
        environment.insert("MOVARIN_APP_FOLDER", app.path());
        const ChildTestRun child = RunCurrentTestInChild(environment);
        QVERIFY(child.finished);
        QVERIFY(!child.crashed);
        QVERIFY2(child.exitCode == 0, child.output.constData());
        // A child that ended in its close never got to report a result.
        QCOMPARE(child.reportedResults(), batchRunning);

        const QStringList shown = QString::fromUtf8(ReadFileBytes(boxes)).split('\n', Qt::SkipEmptyParts);
        if (configIsFile) {
            QCOMPARE(shown.size(), 1);
            QVERIFY2(shown[0].startsWith("0\tCannot create file \"" + app.filePath("Config/")),
                     qPrintable(shown[0]));
            QCOMPARE(ReadFileBytes(app.filePath("Config")), QByteArray("not a folder"));
        } else if (batchRunning) {
            QVERIFY(shown.isEmpty());
            QVERIFY(!QFile::exists(settings));
        } else {
            QVERIFY(shown.isEmpty());
            QCOMPARE(Setting(settings, "OutDir"), QString("/films/converted"));
            QCOMPARE(Setting(settings, "SHUTDOWN"), QString("1"));
            QCOMPARE(Setting(settings, "SHWDDir"), QString("0"));
        }
    }
};

MOVARIN_TEST_MAIN(MainWindowTest)
#include "tst_mainWindow.moc"
