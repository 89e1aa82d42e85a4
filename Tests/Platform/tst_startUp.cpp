// Start-up under the splash: how long it stays, what it leaves behind, and
// the captions. This test carries the build's FileVersion, as the program does.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <QtTest>

#include "Common/UnitCommonLib.h"
#include "Common/UnitCustomProc.h"
#include "Common/UtilityObjects.h"
#include "Shell/FlashForm.h"
#include "Shell/ProductIdentity.h"
#include "Shell/UnitConvert.h"
#include "TempAppFolder.h"
#include "WindowControls.h"

class StartUpTest : public QObject {
    Q_OBJECT

    TempAppFolder app;

private Q_SLOTS:
    void splashMakesTheObjectsAndStaysTwoTicks() {
        QVERIFY(app.isValid());
        FrmMainForm = new TfrmMainForm;
        QVERIFY(!CustomProc && !CommonLib && !AppFunc);

        // Looked at while the splash is up, once the objects are made and
        // before its one-second timer first ticks; from then on its ticks are
        // counted: it closes on the second, whatever the machine's load.
        QSize shownSize;
        bool madeWhileShown = false;
        int ticks = 0;
        QTimer::singleShot(600, [&] {
            const QWidget* splash = QApplication::activeModalWidget();
            if (!splash || splash->objectName() != "FrmFlashForm") return;
            shownSize = splash->size();
            madeWhileShown = CustomProc && CommonLib;
            if (const auto* timer = splash->findChild<QTimer*>("Timer2"))
                connect(timer, &QTimer::timeout, [&] { ++ticks; });
        });
        QElapsedTimer shown;
        shown.start();
        ShowSplash(FrmMainForm);
        const qint64 elapsed = shown.elapsed();

        QVERIFY2(elapsed >= 1990, qPrintable(QString::number(elapsed)));
        QCOMPARE(ticks, 2);
        QCOMPARE(shownSize, QSize(442, 265));
        QVERIFY(madeWhileShown);
        QVERIFY(AppFunc && FileFunc);
        QCOMPARE(CommonLib->ExeFolder, app.path());
        QCOMPARE(ProductIdentity.ProductName, QString("Movarin"));
        QCOMPARE(ProductIdentity.VersionText, QString("1.4"));
        QVERIFY(ProductIdentity.HomePageAddress.startsWith("https://"));
        QVERIFY(ProductIdentity.SupportAddress.contains('@'));
        QCOMPARE(ProductIdentity.ProgramFolder, app.path());
        QCOMPARE(FrmMainForm->windowTitle(), QString("Movarin 1.4"));
        QCOMPARE(MainControl<QLabel>("lblTitle")->text(), QString("Movarin 1.4"));
    }
};

QTEST_MAIN(StartUpTest)
#include "tst_startUp.moc"
