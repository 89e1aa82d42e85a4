// The five commands that leave the program, seen through the system-actions
// recorder and a temporary program folder: what each hands to the desktop,
// how the update program's settings file is changed, and that the update
// program is started, or missed without harm.
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTextBrowser>
#include <QtTest>

#include "FileBytes.h"
#include "ModalDialogs.h"
#include "ProgramTestMain.h"
#include "Shell/AboutBox.h"
#include "Shell/HelpWebCommands.h"
#include "Shell/ProductIdentity.h"
#include "TempAppFolder.h"

namespace {

const QString SettingsName = QStringLiteral("UpDateSettings.ini");

// Writes what it was started with beside itself, together with the settings
// file as it found it, and only then renames the record into place, so the
// test never reads half of it.
const QByteArray StandInUpdater = R"(#!/bin/sh
here=$(dirname "$0")
{
  echo "cwd=$PWD"
  echo "args=$#"
  if [ -f "$here/UpDateSettings.ini" ]; then cat "$here/UpDateSettings.ini"; else echo "no settings"; fi
} > "$here/ran.tmp"
mv "$here/ran.tmp" "$here/ran.txt"
)";

// The three commands that hand a text to the desktop, used as a data column of
// eachCommandHandsOneTextToTheDesktop.
enum class Command { HomePage, SupportMail, HelpFile };

}  // namespace

class HelpWebCommandsTest : public QObject {
    Q_OBJECT

    QTemporaryDir logFolder;
    // Made anew in init and freed in cleanup, so each test function starts from an empty program
    // folder.
    std::unique_ptr<TempAppFolder> app;

    // The file named in MOVARIN_SYSTEM_ACTIONS_LOG, where each action handed to the desktop is
    // recorded.
    QString ActionsLog() const { return logFolder.filePath("actions.log"); }

    // One entry per line; empty parts are dropped, so a trailing newline adds no entry and an
    // empty record gives an empty list.
    QStringList RecordedActions() const {
        return QString::fromUtf8(ReadFileBytes(ActionsLog())).split(u'\n', Qt::SkipEmptyParts);
    }

    QString SettingsPath() const { return app->filePath(SettingsName); }

    // Puts the script in the program folder as AutoUpdate, the program the updater tests expect
    // StartUpdater to run there.
    void WriteStandInUpdater() {
        const QString path = app->filePath("AutoUpDate");
        QVERIFY(WriteFileBytes(path, StandInUpdater));
        // Owner bits only, execute included, so the file can be started as a program.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    // Waits up to 10 seconds for ran.txt; because the script renames it into place only after
    // writing it, a file that exists is complete. An empty string means the updater did not run in
    // time.
    QString UpdaterRecord() {
        const QString record = app->filePath("ran.txt");
        if (!QTest::qWaitFor([&] { return QFile::exists(record); }, 10000)) return QString();
        return QString::fromUtf8(ReadFileBytes(record));
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(logFolder.isValid());
        // This test's own record, not the suite's shared one.
        qputenv("MOVARIN_SYSTEM_ACTIONS_LOG", ActionsLog().toLocal8Bit());
    }

    // Runs before each test function: a fresh program folder, no record left from the previous
    // function, and known identity values that the expected texts below are built from.
    void init() {
        app = std::make_unique<TempAppFolder>();
        QFile::remove(ActionsLog());
        ProductIdentity.ProductName = "Movarin";
        ProductIdentity.VersionText = "1.4";
        ProductIdentity.HomePageAddress = "https://movarin.example.org/";
        ProductIdentity.SupportAddress = "support@movarin.example.org";
        // The program folder is the temporary one, where the help file and the updater are looked
        // for.
        ProductIdentity.ProgramFolder = app->path();
    }

    void cleanup() { app.reset(); }

    // Loads the build's configured addresses over the ones init set; init sets them again before
    // the next function.
    void theBuildChoosesTheAddresses() {
        LoadProductIdentity();
        QCOMPARE(ProductIdentity.HomePageAddress, QStringLiteral(CONFIGURED_HOME_PAGE));
        QCOMPARE(ProductIdentity.SupportAddress, QStringLiteral(CONFIGURED_SUPPORT_ADDRESS));
    }

    // homePage and support go into ProductIdentity before the command runs; opened is the text
    // expected after "open" and a tab. An empty home page is handed over empty, an empty support
    // address as a bare "mailto:", and a query after the address is kept as written.
    void eachCommandHandsOneTextToTheDesktop_data() {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QString>("homePage");
        QTest::addColumn<QString>("support");
        QTest::addColumn<QString>("opened");
        QTest::newRow("home page") << Command::HomePage << "https://movarin.example.org/"
                                   << ""
                                   << "https://movarin.example.org/";
        QTest::newRow("empty home page") << Command::HomePage << ""
                                         << ""
                                         << "";
        QTest::newRow("support mail") << Command::SupportMail << ""
                                      << "help@movarin.example.org"
                                      << "mailto:help@movarin.example.org";
        QTest::newRow("empty support address") << Command::SupportMail << ""
                                               << ""
                                               << "mailto:";
        QTest::newRow("address with a query") << Command::SupportMail << ""
                                              << "a@b.example?subject=x"
                                              << "mailto:a@b.example?subject=x";
        // The help file's name follows the program folder's path text directly, with nothing added
        // between them.
        QTest::newRow("help file") << Command::HelpFile << ""
                                   << ""
                                   << "<folder>Help.html";
    }

    void eachCommandHandsOneTextToTheDesktop() {
        QFETCH(Command, command);
        QFETCH(QString, homePage);
        QFETCH(QString, support);
        QFETCH(QString, opened);
        ProductIdentity.HomePageAddress = homePage;
        ProductIdentity.SupportAddress = support;
        // The folder is only known at run time, so the placeholder is filled here:
        // "<folder>Help.html" becomes the temporary folder's path followed by Help.html.
        opened.replace("<folder>", app->path());

        switch (command) {
            case Command::HomePage:
                OpenHomePage();
                break;
            case Command::SupportMail:
                WriteSupportMail();
                break;
            case Command::HelpFile:
                OpenHelpFile();
                break;
        }

        // Exactly one action, so no command opens more than one thing.
        QCOMPARE(RecordedActions(), QStringList{"open\t" + opened});
    }

    // Only UpdateModalUsr (set to true) and UpdateTodayExeced (set to false) in [AutoUpdate]
    // change; comments, blank lines, other keys, CRLF line ends and a same-named key in another
    // section ([Tail]) stay byte for byte.
    void updaterSettingsChangeOnlyTheTwoKeys_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("keys present, other sections and lines kept")
            << QByteArray(
                   "; written by the updater\r\n[Server]\r\nUrl=https://u.example/\r\n\r\n"
                   "[AutoUpdate]\r\nUpdateModalUsr=false\r\nLastCheck=2024-01-02\r\n"
                   "UpdateTodayExeced=true\r\n[Tail]\r\nUpdateModalUsr=keep\r\n")
            << QByteArray(
                   "; written by the updater\r\n[Server]\r\nUrl=https://u.example/\r\n\r\n"
                   "[AutoUpdate]\r\nUpdateModalUsr=true\r\nLastCheck=2024-01-02\r\n"
                   "UpdateTodayExeced=false\r\n[Tail]\r\nUpdateModalUsr=keep\r\n");
        // Missing keys go after the section's last line, before the next section header,
        // UpdateModalUsr first.
        QTest::newRow("keys missing: added at the end of their section")
            << QByteArray("[AutoUpdate]\r\nLastCheck=2024-01-02\r\n[Server]\r\nUrl=x\r\n")
            << QByteArray(
                   "[AutoUpdate]\r\nLastCheck=2024-01-02\r\nUpdateModalUsr=true\r\n"
                   "UpdateTodayExeced=false\r\n[Server]\r\nUrl=x\r\n");
        // A missing section is appended after a blank line, with both keys.
        QTest::newRow("section missing: added after the others")
            << QByteArray("[Server]\r\nUrl=x\r\n")
            << QByteArray(
                   "[Server]\r\nUrl=x\r\n\r\n[AutoUpdate]\r\nUpdateModalUsr=true\r\n"
                   "UpdateTodayExeced=false\r\n");
        // From an empty file the output starts with that blank line too, then the new section.
        QTest::newRow("empty file")
            << QByteArray()
            << QByteArray("\r\n[AutoUpdate]\r\nUpdateModalUsr=true\r\nUpdateTodayExeced=false\r\n");
    }

    // The updater is missing here: its absence is ignored, the file is
    // written all the same, and nothing else appears in the folder.
    void updaterSettingsChangeOnlyTheTwoKeys() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        // The file starts with the row's bytes; StartUpdater must turn them into the row's
        // expected bytes.
        QVERIFY(WriteFileBytes(SettingsPath(), before));

        StartUpdater();

        QCOMPARE(ReadFileBytes(SettingsPath()), after);
        // Only the settings file: no backup, temporary file or updater is left in the folder.
        QCOMPARE(QDir(app->path()).entryList(QDir::Files), QStringList{SettingsName});
        // Starting the updater is not handed to the desktop, so the record stays empty.
        QVERIFY(RecordedActions().isEmpty());
    }

    void updaterStartsAfterItsSettingsAreWritten() {
        WriteStandInUpdater();
        // UpdateModalUsr starts false, so a record showing true proves the file was rewritten
        // before the updater read it.
        QVERIFY(WriteFileBytes(SettingsPath(), "[AutoUpdate]\r\nUpdateModalUsr=false\r\n"));

        StartUpdater();

        const QString record = UpdaterRecord();
        QVERIFY2(!record.isEmpty(), "the stand-in updater did not run");
        // The updater runs with the program folder as its working directory and no arguments; the
        // record is printed on failure.
        QVERIFY2(record.startsWith("cwd=" + QDir(app->path()).absolutePath() + "\nargs=0\n"),
                 qPrintable(record));
        QVERIFY2(record.contains("UpdateModalUsr=true\r\nUpdateTodayExeced=false"), qPrintable(record));
    }

    void withoutSettingsNoneIsCreatedAndTheUpdaterStillStarts() {
        WriteStandInUpdater();

        StartUpdater();

        // The script writes "no settings" when it finds no file, so the record ends with it.
        QVERIFY2(UpdaterRecord().endsWith("no settings\n"), "the stand-in updater did not run");
        QVERIFY(!QFile::exists(SettingsPath()));
    }

    void unwritableSettingsStillStartTheUpdater() {
        WriteStandInUpdater();
        // A folder where the file should be: it can be neither read nor replaced.
        QVERIFY(QDir(app->path()).mkdir(SettingsName));

        StartUpdater();

        QVERIFY2(!UpdaterRecord().isEmpty(), "the stand-in updater did not run");
        // The folder is neither removed nor replaced.
        QVERIFY(QFileInfo(SettingsPath()).isDir());
    }

    void aboutBoxNamesTheProductAndTheLibrariesNotices() {
        TFrmAbout about;
        // Product name and version text from init, joined by a space.
        QCOMPARE(about.lblProduct->text(), QString("Movarin 1.4"));
        QVERIFY(!about.lblPurpose->text().isEmpty());
        // Names and licences are looked for in the plain text; the source addresses in the HTML,
        // where links keep their targets.
        const QString notices = about.txtNotices->toPlainText();
        for (const char* expected :
             {"Qt 6", "LGPL-3.0", "FFmpeg", "libavcodec-extra59", "GPL-3.0+", "libmpv", "OpenCORE AMR",
              "Apache License, Version 2.0", "apt-get source", "/usr/share/common-licenses/"})
            QVERIFY2(notices.contains(QLatin1String(expected)), expected);
        const QString html = about.txtNotices->toHtml();
        for (const char* source :
             {"https://download.qt.io/archive/qt/6.4/", "https://ffmpeg.org/download.html",
              "https://github.com/mpv-player/mpv/releases", "https://sourceforge.net/projects/opencore-amr/"})
            QVERIFY2(html.contains(QLatin1String(source)), source);
    }

    void aboutBoxLinksOpenThroughTheDesktop() {
        TFrmAbout about;
        // The signals are emitted directly, as a click would emit them; each must reach the
        // desktop as one open action, in order.
        Q_EMIT about.txtNotices->anchorClicked(QUrl("https://ffmpeg.org/download.html"));
        Q_EMIT about.lblContact->linkActivated("mailto:support@movarin.example.org");
        QCOMPARE(RecordedActions(), (QStringList{"open\thttps://ffmpeg.org/download.html",
                                                 "open\tmailto:support@movarin.example.org"}));
        // The contact label also carries the home page address set in init.
        QVERIFY(about.lblContact->text().contains("https://movarin.example.org/"));
    }

    // Like a message box, the About box opens on its button: a screen reader
    // meets a dialog named by its title with the Close button focused, and
    // Enter closes it.
    void aboutBoxOpensOnClose() {
        TFrmAbout about;
        about.show();
        QVERIFY(QTest::qWaitForWindowActive(&about));
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(&about);
        QCOMPARE(box->role(), QAccessible::Dialog);
        QCOMPARE(box->text(QAccessible::Name), QString("About Movarin"));
        QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
        QVERIFY(focused);
        QCOMPARE(focused->role(), QAccessible::Button);
        QCOMPARE(focused->text(QAccessible::Name), QString("Close"));
        QVERIFY(focused->state().focused);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!about.isVisible());
        // Enter on Close rejects the dialog.
        QCOMPARE(about.result(), int(QDialog::Rejected));
    }

    void showAboutBoxIsModalOverItsParent() {
        QWidget parent;
        parent.show();
        // Records what the next modal dialog is shown with: whether it appeared, its title and its
        // parent.
        const auto about = RejectNextModalDialog();
        ShowAboutBox(&parent);
        QVERIFY(about->shown);
        QCOMPARE(about->title, QString("About Movarin"));
        // The widget passed to ShowAboutBox is the dialog's parent.
        QCOMPARE(about->parent, &parent);
    }
};

MOVARIN_TEST_MAIN(HelpWebCommandsTest)
#include "tst_helpWebCommands.moc"
