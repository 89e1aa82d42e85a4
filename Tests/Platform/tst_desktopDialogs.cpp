// The desktop's own dialogs behind the dialog seam, as the user sees them.
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QTimer>
#include <QtTest>

#include "Platform/Dialogs.h"

class DesktopDialogsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt takes the patterns from each filter's last "(...)"; the list the
    // user picks from shows the descriptions only.
    void openDialogShowsFilterDescriptions() {
        QStringList shown;
        bool found = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            found = true;
            if (const auto* types = dialog->findChild<QComboBox*>("fileTypeCombo"))
                for (int i = 0; i < types->count(); ++i) shown << types->itemText(i);
            dialog->reject();
        });
        const QStringList chosen =
            dialogs().openFiles("Open", QDir::tempPath(),
                                {"Supported Files (*.3gp *.avi)", "Flash Files (*.flv,swf) (*.flv *.swf)"});
        QVERIFY(found);
        QVERIFY(chosen.isEmpty());
        QCOMPARE(shown, (QStringList{"Supported Files", "Flash Files (*.flv,swf)"}));
    }
};

QTEST_MAIN(DesktopDialogsTest)
#include "tst_desktopDialogs.moc"
