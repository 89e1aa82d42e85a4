// Files named when the program starts: how the arguments become files, and
// that they reach the list as a drop of them would, once start-up is done.
#include <QFile>
#include <QTreeWidget>
#include <QtTest>

#include "MediaFixtures.h"
#include "ProgramTestMain.h"
#include "ScriptedDialogs.h"
#include "Shell/StartFiles.h"
#include "Shell/StartUp.h"
#include "Shell/UnitConvert.h"
#include "StartedProgram.h"
#include "TempAppFolder.h"
#include "WindowControls.h"

class OpenWithTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row: the arguments, then what each file is: a local path, or the
    // URL it stays.
    void argumentsBecomeFiles_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("relative to the start folder")
            << QStringList{"a.mkv", "../b.webm", "c d/e.ts"}
            << QStringList{"/home/u/v/a.mkv", "/home/u/b.webm", "/home/u/v/c d/e.ts"};
        QTest::newRow("absolute, cleaned")
            << QStringList{"/films/./x/../y.m2ts"} << QStringList{"/films/y.m2ts"};
        QTest::newRow("URLs from the desktop") << QStringList{"file:///films/a%20b.mkv", "sftp://host/c.webm"}
                                               << QStringList{"/films/a b.mkv", "sftp://host/c.webm"};
        QTest::newRow("a colon later in a name") << QStringList{"clip:1.mts", "c:/x.ogv"}
                                                 << QStringList{"/home/u/v/clip:1.mts", "/home/u/v/c:/x.ogv"};
        QTest::newRow("options are not files")
            << QStringList{"--help", "-v", "", "a.ogv"} << QStringList{"/home/u/v/a.ogv"};
        QTest::newRow("after --, everything is a file")
            << QStringList{"--", "-dash.mkv", "--"} << QStringList{"/home/u/v/-dash.mkv", "/home/u/v/--"};
    }
    void argumentsBecomeFiles() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, files);
        QStringList got;
        for (const QUrl& url : StartFileUrls(arguments, "/home/u/v"))
            got << (url.isLocalFile() ? url.toLocalFile() : url.toString());
        QCOMPARE(got, files);
    }

    // Files named before the window first shows wait for the splash's work,
    // then go in as a drop: readable ones as rows with their lengths, others
    // as the drop path treats them. Files named later go in at once.
    void namedFilesReachTheList() {
        TempAppFolder app;
        QVERIFY(app.isValid());
        ScriptedDialogs dialogs;
        const QString mkv = TestClip("open-2s.mkv", 2);
        const QString webm = TestClip("open-3s.webm", 3);
        QVERIFY(!mkv.isEmpty() && !webm.isEmpty());
        const QString text = app.filePath("notes.txt");
        QVERIFY(QFile::copy(mkv, text));

        CreateStartWindows();
        FrmMainForm->OpenFiles(StartFileUrls({webm, text, mkv}, app.path()));
        auto* grid = MainControl<QTreeWidget>("dxTreeSourceFileInfo");
        QCOMPARE(grid->topLevelItemCount(), 0);
        FrmMainForm->show();
        QCOMPARE(grid->topLevelItemCount(), 2);
        QCOMPARE(grid->topLevelItem(0)->text(1), webm);
        QCOMPARE(grid->topLevelItem(0)->text(3), QString("00:00:03"));
        QCOMPARE(grid->topLevelItem(1)->text(1), mkv);
        QCOMPARE(grid->topLevelItem(1)->text(3), QString("00:00:02"));

        // A second naming of a listed file adds nothing; a new one is added.
        const QString again = app.filePath("again.mkv");
        QVERIFY(QFile::copy(mkv, again));
        FrmMainForm->OpenFiles(StartFileUrls({"again.mkv", mkv}, app.path()));
        QCOMPARE(grid->topLevelItemCount(), 3);
        QCOMPARE(grid->topLevelItem(2)->text(1), again);
        FreeProgram();
    }
};

MOVARIN_TEST_MAIN(OpenWithTest)
#include "tst_openWith.moc"
