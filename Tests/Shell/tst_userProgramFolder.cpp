// A program folder the user cannot write is mirrored into one of the user's
// own: links to every installed entry, a Config/ of the user's, and the
// user's own files left alone when the installation changes.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "FileBytes.h"
#include "Shell/UserProgramFolder.h"

class UserProgramFolderTest : public QObject {
    Q_OBJECT

    QTemporaryDir root;
    QString installed;
    QString personal;

    void Install(const QString& name) { QVERIFY(WriteFileBytes(installed + '/' + name, name.toUtf8())); }

    QString LinkTarget(const QString& name) const {
        const QFileInfo entry(personal + '/' + name);
        return entry.isSymLink() ? entry.symLinkTarget() : QString();
    }

private Q_SLOTS:
    void init() {
        QVERIFY(root.isValid());
        installed = root.filePath("opt/Movarin");
        personal = root.filePath("home/.local/share/Movarin");
        QDir(installed).removeRecursively();
        QDir(personal).removeRecursively();
        QVERIFY(QDir().mkpath(installed + "/Config"));
        QVERIFY(QDir().mkpath(installed + "/Help"));
        for (const char* name :
             {"movarin", "encx", "mxenc", "Help.html", "Help/window.png", "Config/shipped.ini"})
            Install(name);
    }

    void mirrorLinksEveryEntryButConfig() {
        QVERIFY(MirrorProgramFolder(installed, personal));

        for (const char* name : {"movarin", "encx", "mxenc", "Help.html", "Help"})
            QCOMPARE(LinkTarget(name), installed + '/' + name);
        // Reached through the links, as the program reaches its encoders and help.
        QCOMPARE(ReadFileBytes(personal + "/Help/window.png"), QByteArray("Help/window.png"));
        const QFileInfo config(personal + "/Config");
        QVERIFY(config.isDir() && !config.isSymLink());
        QVERIFY(QDir(personal + "/Config").isEmpty());
    }

    void mirrorFollowsTheInstallationAndKeepsTheUsersOwn() {
        QVERIFY(MirrorProgramFolder(installed, personal));
        // The user's settings, log and a file put in place of a link.
        QVERIFY(WriteFileBytes(personal + "/Config/UserSettings.ini", "[USRInfo]\r\nOutDir=/x\r\n"));
        QVERIFY(WriteFileBytes(personal + "/log.txt", "line\r\n"));
        QVERIFY(QFile::remove(personal + "/Help.html"));
        QVERIFY(WriteFileBytes(personal + "/Help.html", "mine"));
        // A link of the user's that leads outside the installation.
        QVERIFY(QFile::link(root.filePath("elsewhere"), personal + "/notes"));
        // A link of ours that was pointed elsewhere.
        QVERIFY(QFile::remove(personal + "/encx"));
        QVERIFY(QFile::link(root.filePath("old/encx"), personal + "/encx"));
        // The next version drops mxenc and brings an update program.
        QVERIFY(QFile::remove(installed + "/mxenc"));
        Install("AutoUpDate");

        QVERIFY(MirrorProgramFolder(installed, personal));

        QCOMPARE(LinkTarget("AutoUpDate"), installed + "/AutoUpDate");
        QCOMPARE(LinkTarget("encx"), installed + "/encx");
        QVERIFY(!QFileInfo(personal + "/mxenc").isSymLink());
        QVERIFY(!QFileInfo::exists(personal + "/mxenc"));
        QCOMPARE(ReadFileBytes(personal + "/Help.html"), QByteArray("mine"));
        QCOMPARE(LinkTarget("notes"), root.filePath("elsewhere"));
        QCOMPARE(ReadFileBytes(personal + "/Config/UserSettings.ini"),
                 QByteArray("[USRInfo]\r\nOutDir=/x\r\n"));
        QCOMPARE(ReadFileBytes(personal + "/log.txt"), QByteArray("line\r\n"));
    }

    void mirrorFailsWhereNoFolderCanBeMade() {
        // A file stands where the folder would go.
        QVERIFY(WriteFileBytes(root.filePath("blocked"), "x"));
        QVERIFY(!MirrorProgramFolder(installed, root.filePath("blocked/Movarin")));
    }
};

QTEST_GUILESS_MAIN(UserProgramFolderTest)
#include "tst_userProgramFolder.moc"
