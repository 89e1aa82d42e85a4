// The user settings in Config/UserSettings.ini and the output folder chooser.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "Common/PlatformErrors.h"
#include "Common/UnitCommonLib.h"
#include "Common/UnitCustomProc.h"
#include "FileBytes.h"
#include "Options/UnitOption.h"
#include "OptionsWindows.h"
#include "Shell/UnitConvert.h"
#include "Sources/OpenSourceDialog.h"
#include "UnprivilegedRun.h"
#include "WindowControls.h"

namespace {

// The name is resolved inside the config folder of the test windows by ConfigFile and ConfigBytes.
const QString SettingsFile = "UserSettings.ini";

}  // namespace

// Each test starts from the fixture's windows and reads and writes UserSettings.ini through the
// main form; Restart replaces the windows and brings the stored bytes back.
class UserSettingsTest : public OptionsWindowsTest {
    Q_OBJECT

    QByteArray Settings() const { return windows->ConfigBytes(SettingsFile); }
    // Closes and starts again in the same program folder: the windows read
    // what the last run stored.
    void Restart() {
        // The bytes are read before the reset, because Settings goes through windows, which is
        // destroyed on the next line.
        const QByteArray stored = Settings();
        windows.reset();
        windows = std::make_unique<OptionsWindows>();
        // The old bytes are written before the load, so the new windows start from what the last
        // run stored.
        QVERIFY(WriteFileBytes(windows->ConfigFile(SettingsFile), stored));
        // Loading is called directly, so the controls checked afterwards show what was read from
        // the file.
        FrmMainForm->LoadUserSettings();
    }

private Q_SLOTS:
    // Without a file both boxes are off, although the window's own layout
    // checks one of them.
    void firstRun() {
        // With no settings file, the output folder falls back to a folder under the home
        // directory.
        QCOMPARE(MainControl<QLineEdit>("edtOutputFolder")->text(),
                 QDir::homePath() + "/Movarin Convert Folder");
        QVERIFY(!MainControl<QCheckBox>("chkShowOutputDirectory")->isChecked());
        QVERIFY(!MainControl<QCheckBox>("chkShutdown")->isChecked());
        // The folder for adding files defaults to the home directory, with a trailing slash.
        QCOMPARE(CustomProc->LoadInitDir(), QDir::homePath() + "/");
        // Loading reads only; it does not create the settings file.
        QVERIFY(!QFile::exists(windows->ConfigFile(SettingsFile)));
    }

    // Only 1, with blanks around it trimmed, turns a box on; true, 01 and empty all leave it off.
    void checkBoxValues_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("on");
        QTest::newRow("1") << QByteArray("1") << true;
        QTest::newRow("1 with blanks") << QByteArray("  1 ") << true;
        QTest::newRow("0") << QByteArray("0") << false;
        QTest::newRow("true") << QByteArray("true") << false;
        QTest::newRow("01") << QByteArray("01") << false;
        QTest::newRow("empty") << QByteArray("") << false;
    }
    void checkBoxValues() {
        QFETCH(QByteArray, value);
        QFETCH(bool, on);
        QVERIFY(WriteFileBytes(
            windows->ConfigFile(SettingsFile),
            "[USRInfo]\r\nSHWDDir=" + value + "\r\nSHUTDOWN=" + value + "\r\nOutDir=/data/out\r\n"));
        // Each box is first set to the opposite state, so it only passes if the load really sets
        // it.
        MainControl<QCheckBox>("chkShowOutputDirectory")->setChecked(!on);
        MainControl<QCheckBox>("chkShutdown")->setChecked(!on);
        FrmMainForm->LoadUserSettings();
        QCOMPARE(MainControl<QCheckBox>("chkShowOutputDirectory")->isChecked(), on);
        QCOMPARE(MainControl<QCheckBox>("chkShutdown")->isChecked(), on);
        // OutDir is read the same way whatever the two boxes hold.
        QCOMPARE(MainControl<QLineEdit>("edtOutputFolder")->text(), QString("/data/out"));
    }

    // What was shown at close comes back at the next start; the InitDir line
    // written by the add-files command stays in the file.
    void roundTripThroughClose() {
        QVERIFY(MainControl<TOpenSourceDialog>("dlgOpenSourceFile"));
        // No file has been chosen yet, so there is no folder to save and the settings file stays
        // absent.
        CustomProc->SaveInitDir(SourceListPanel()->LastChosenFolder());
        QVERIFY(!QFile::exists(windows->ConfigFile(SettingsFile)));
        MainControl<TOpenSourceDialog>("dlgOpenSourceFile")->FileName = "/media/clips/holiday.avi";
        // The folder of the chosen file, /media/clips/ with its trailing slash, is saved as
        // InitDir.
        CustomProc->SaveInitDir(SourceListPanel()->LastChosenFolder());

        MainControl<QCheckBox>("chkShowOutputDirectory")->setChecked(true);
        MainControl<QCheckBox>("chkShutdown")->setChecked(false);
        MainControl<QLineEdit>("edtOutputFolder")->setText("/srv/Movarin out");
        // Saving keeps the InitDir line already in the file and adds SHWDDir, SHUTDOWN and OutDir
        // after it; boxes are written as 1 or 0, and the blank in the path is written as it is.
        FrmMainForm->SaveUserSettings();
        QCOMPARE(Settings(),
                 QByteArray("\r\n[USRInfo]\r\nInitDir=/media/clips/\r\nSHWDDir=1\r\nSHUTDOWN=0\r\n"
                            "OutDir=/srv/Movarin out\r\n"));

        Restart();
        QVERIFY(MainControl<QCheckBox>("chkShowOutputDirectory")->isChecked());
        QVERIFY(!MainControl<QCheckBox>("chkShutdown")->isChecked());
        QCOMPARE(MainControl<QLineEdit>("edtOutputFolder")->text(), QString("/srv/Movarin out"));
        QCOMPARE(CustomProc->LoadInitDir(), QString("/media/clips/"));
    }

    // "Fit each file in" is kept as shown, a typed size too; settings from
    // before there was one fit nothing.
    void fitSizeKept_data() {
        // item is a size from the list and typed is free text; both must come back exactly as
        // shown.
        QTest::addColumn<QString>("shown");
        QTest::newRow("item") << "16 MB";
        QTest::newRow("typed") << "12.5 MB";
    }
    void fitSizeKept() {
        QFETCH(QString, shown);
        frmOption->SetFitSize(shown);
        FrmMainForm->SaveUserSettings();
        // The shown text itself is stored as UTF-8, not a number taken from it.
        QVERIFY(Settings().contains("FitSize=" + shown.toUtf8() + "\r\n"));
        Restart();
        QCOMPARE(frmOption->FitSize(), shown);
        // The option texts handed on elsewhere carry the same string as the control.
        QCOMPARE(frmOption->OptionTexts().FitSize, shown);
        // Off again is written over the size.
        frmOption->SetFitSize("Off");
        FrmMainForm->SaveUserSettings();
        QVERIFY(Settings().contains("FitSize=Off\r\n"));
        Restart();
        QCOMPARE(frmOption->FitSize(), QString("Off"));
    }
    void fitSizeMissingMeansOff() {
        // The size is set first, so the Off that follows can only come from loading a file without
        // a FitSize key.
        frmOption->SetFitSize("25 MB");
        QVERIFY(WriteFileBytes(windows->ConfigFile(SettingsFile), "[USRInfo]\r\nOutDir=/data/out\r\n"));
        FrmMainForm->LoadUserSettings();
        QCOMPARE(frmOption->FitSize(), QString("Off"));
    }

    // "Even loudness" is kept as shown; settings from before there was one,
    // and Off, change no sound.
    void loudnessKept() {
        frmOption->SetLoudness("-23 LUFS (EBU R128)");
        FrmMainForm->SaveUserSettings();
        QVERIFY(Settings().contains("Loudness=-23 LUFS (EBU R128)\r\n"));
        Restart();
        QCOMPARE(frmOption->Loudness(), QString("-23 LUFS (EBU R128)"));
        QCOMPARE(frmOption->OptionTexts().Loudness, QString("-23 LUFS (EBU R128)"));
        // The file is replaced with one that has no Loudness key, so the value must fall back to
        // Off.
        QVERIFY(WriteFileBytes(windows->ConfigFile(SettingsFile), "[USRInfo]\r\nOutDir=/data/out\r\n"));
        FrmMainForm->LoadUserSettings();
        QCOMPARE(frmOption->Loudness(), QString("Off"));
        // A user who never chose one keeps the file without the key.
        FrmMainForm->SaveUserSettings();
        // Saving Off after such a load writes no Loudness key, so the file stays as it was read.
        QVERIFY(!Settings().contains("Loudness="));
    }

    void saveWithoutConfigFolderFails() {
        // Without the Config folder there is nowhere to write; the save must throw and must not
        // create the folder.
        QVERIFY(QDir(windows->app.filePath("Config")).removeRecursively());
        QVERIFY_THROWS_EXCEPTION(EFCreateError, FrmMainForm->SaveUserSettings());
        // A file is chosen so that SaveInitDir has a folder to write, and it fails the same way.
        MainControl<TOpenSourceDialog>("dlgOpenSourceFile")->FileName = "/media/clips/holiday.avi";
        QVERIFY_THROWS_EXCEPTION(EFCreateError,
                                 CustomProc->SaveInitDir(SourceListPanel()->LastChosenFolder()));
    }

    void readOnlySettingsKeepTheirValues() {
        // When RunUnprivilegedInstead returns true, this process skips the rest of the test.
        if (RunUnprivilegedInstead(*this)) return;
        const QByteArray before = "\r\n[USRInfo]\r\nSHWDDir=1\r\n";
        QVERIFY(WriteFileBytes(windows->ConfigFile(SettingsFile), before));
        // With the owner only allowed to read, the save has to fail.
        QVERIFY(QFile::setPermissions(windows->ConfigFile(SettingsFile), QFile::ReadOwner));
        QVERIFY_THROWS_EXCEPTION(EFCreateError, FrmMainForm->SaveUserSettings());
        // The failed save leaves the earlier bytes untouched.
        QCOMPARE(Settings(), before);
    }
};

// The folder chooser: the dialog's text, the three outcomes, and the write
// test folder.
class OutputFolderTest : public OptionsWindowsTest {
    Q_OBJECT

    QString Current() const { return windows->app.filePath("Current Out"); }
    // The scripted answer is queued before ChooseOutputFolder opens the dialog; an empty answer
    // acts as Cancel.
    QString Choose(const QString& answer) {
        windows->dialogs.chooseFolderAnswers << answer;
        return CommonLib->ChooseOutputFolder(Current());
    }
    // Only message box calls whose kind field is 1 are collected; other kinds are ignored.
    QStringList Warnings() const {
        QStringList texts;
        for (const auto& call : windows->dialogs.callsOf(ScriptedDialogs::Kind::MessageBox)) {
            if (call.kind == 1) texts << call.text;
        }
        return texts;
    }

private Q_SLOTS:
    // Cancelling keeps the current folder and makes it on disk.
    void cancelled() {
        // Cancelling returns the current folder and creates it on disk.
        QCOMPARE(Choose(QString()), Current());
        QVERIFY(QFileInfo(Current()).isDir());
        const auto shown = windows->dialogs.callsOf(ScriptedDialogs::Kind::ChooseFolder);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].caption, QString("Please select output folder:"));
        // The dialog opens with an empty start folder, not in the current folder.
        QCOMPARE(shown[0].startFolder, QString());
        QVERIFY(Warnings().isEmpty());
    }

    void accepted() {
        const QString chosen = windows->app.filePath("Videos");
        QVERIFY(QDir().mkpath(chosen));
        QCOMPARE(Choose(chosen), chosen);
        QVERIFY(!QFileInfo::exists(chosen + "/test"));
        QVERIFY(Warnings().isEmpty());
        // Accepting another folder does not create the current one.
        QVERIFY(QFileInfo(Current()).isDir() == false);
    }

    void invalidPath() {
        // A path whose parent is missing is rejected with a warning; none of it is created, but
        // the current folder is.
        QCOMPARE(Choose(windows->app.filePath("gone/away")), Current());
        QCOMPARE(Warnings(), QStringList{"The path is invalid."});
        QVERIFY(!QFileInfo::exists(windows->app.filePath("gone")));
        QVERIFY(QFileInfo(Current()).isDir());
    }

    void fileIsNoFolder() {
        QVERIFY(WriteFileBytes(windows->app.filePath("plain"), "x"));
        // An existing plain file is rejected the same way as a missing path.
        QCOMPARE(Choose(windows->app.filePath("plain")), Current());
        QCOMPARE(Warnings(), QStringList{"The path is invalid."});
    }

    // The write test takes a name of its own: a file named "test" in a
    // writable folder is no obstacle, and the folder is left as it was.
    void fileNamedTestIsNoObstacle() {
        const QString chosen = windows->app.filePath("Blocked");
        QVERIFY(QDir().mkpath(chosen));
        // A file named test already sits in the chosen folder before the check runs.
        QVERIFY(WriteFileBytes(chosen + "/test", "not a folder"));
        QCOMPARE(Choose(chosen), chosen);
        QVERIFY(Warnings().isEmpty());
        QCOMPARE(ReadFileBytes(chosen + "/test"), QByteArray("not a folder"));
        // After the check, the chosen folder holds only the user's own file, so no probe entry is
        // left behind.
        QCOMPARE(QDir(chosen).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"test"});
    }

    void readOnlyFolder() {
        if (RunUnprivilegedInstead(*this)) return;
        const QString chosen = windows->app.filePath("ReadOnly");
        QVERIFY(QDir().mkpath(chosen));
        // Read and enter rights without write make the folder read-only for its owner.
        QVERIFY(QFile::setPermissions(chosen, QFile::ReadOwner | QFile::ExeOwner));
        QCOMPARE(Choose(chosen), Current());
        QCOMPARE(Warnings(), QStringList{"This is a read-only path."});
        // Write rights are given back so the folder can be removed later.
        QFile::setPermissions(chosen, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // A "test" folder the user already has passes the check and is kept,
    // whether empty or not.
    void existingTestFolderIsKept_data() {
        QTest::addColumn<bool>("withFile");
        QTest::newRow("empty") << false;
        QTest::newRow("not empty") << true;
    }
    void existingTestFolderIsKept() {
        QFETCH(bool, withFile);
        const QString chosen = windows->app.filePath("Mine");
        // The test folder is made before choosing, in both rows.
        QVERIFY(QDir().mkpath(chosen + "/test"));
        if (withFile) QVERIFY(WriteFileBytes(chosen + "/test/keep.txt", "keep"));
        QCOMPARE(Choose(chosen), chosen);
        QVERIFY(QFileInfo(chosen + "/test").isDir());
        // A file inside the user's test folder survives the check.
        QCOMPARE(QFile::exists(chosen + "/test/keep.txt"), withFile);
        QVERIFY(Warnings().isEmpty());
    }
};

// Widgets need a full application object; each test object runs in its own scope, and a failure in
// either makes the status nonzero.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    int status = 0;
    {
        UserSettingsTest settings;
        // A test object runs only when RunsInThisProcess returns true for it.
        if (RunsInThisProcess(settings)) status |= QTest::qExec(&settings, argc, argv);
    }
    {
        OutputFolderTest folder;
        if (RunsInThisProcess(folder)) status |= QTest::qExec(&folder, argc, argv);
    }
    return status;
}

#include "tst_userSettings.moc"
