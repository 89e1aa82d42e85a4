// The desktop's own dialogs behind the dialog seam, as the user sees them.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>
#include <functional>

#include "Platform/Dialogs.h"

namespace {

// Runs `look` on the file dialog the seam opens next, once it is up, and
// rejects it unless `look` closed it.
void WithNextFileDialog(const std::function<void(QFileDialog&)>& look) {
    QTimer::singleShot(0, [look] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        look(*dialog);
        if (dialog->isVisible()) dialog->reject();
    });
}

// Files whose size, type and date texts are longer than the samples Qt sizes
// its columns for ("195.31 KiB", "1,023.44 KiB", "QuickTime video").
const QList<QPair<QString, qint64>> LongDetailFiles = {
    {"Holiday at the lake 2025.mp4", 200000},
    {"b.avi", 1048000},
    {"Interview with grandmother (full).mov", 734003200},
    {"Birthday party.mkv", 3500000},
};

bool MakeFiles(const QTemporaryDir& folder) {
    for (const auto& [name, size] : LongDetailFiles) {
        QFile file(folder.filePath(name));
        // Sparse: the size is all the list reads.
        if (!file.open(QIODevice::WriteOnly) || !file.resize(size)) return false;
    }
    return true;
}

// What the list showed of its detail columns: each text whose column is
// narrower than the text and its margins, as "text (needs N, has M)".
QStringList CutDetailTexts(const QTreeView& list) {
    const int margins = 2 * (list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1);
    QStringList cut;
    const QAbstractItemModel& model = *list.model();
    for (int row = 0; row < model.rowCount(list.rootIndex()); ++row)
        for (int column = 1; column < model.columnCount(list.rootIndex()); ++column) {
            const QString text = model.index(row, column, list.rootIndex()).data().toString();
            const int needs = list.fontMetrics().horizontalAdvance(text) + margins;
            if (needs > list.columnWidth(column))
                cut << QString("%1 (needs %2, has %3)").arg(text).arg(needs).arg(list.columnWidth(column));
        }
    return cut;
}

// The names of the accessibles of `role` under `node`, depth first.
QStringList NamesOf(QAccessibleInterface* node, QAccessible::Role role) {
    QStringList names;
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child->role() == role && !child->state().invisible) names << child->text(QAccessible::Name);
        names << NamesOf(child, role);
    }
    return names;
}

}  // namespace

class DesktopDialogsTest : public QObject {
    Q_OBJECT

    // Qt's file dialog keeps its columns in the user's configuration and
    // takes them back when it opens: each run starts from Qt's own.
    QTemporaryDir configuration;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(configuration.isValid());
        qputenv("XDG_CONFIG_HOME", configuration.path().toUtf8());
    }

    // Qt takes the patterns from each filter's last "(...)"; the list the
    // user picks from shows the descriptions only.
    void openDialogShowsFilterDescriptions() {
        QStringList shown;
        WithNextFileDialog([&](QFileDialog& dialog) {
            if (const auto* types = dialog.findChild<QComboBox*>("fileTypeCombo"))
                for (int i = 0; i < types->count(); ++i) shown << types->itemText(i);
        });
        const QStringList chosen =
            dialogs().openFiles("Open", QDir::tempPath(),
                                {"Supported Files (*.3gp *.avi)", "Flash Files (*.flv,swf) (*.flv *.swf)"});
        QVERIFY(chosen.isEmpty());
        QCOMPARE(shown, (QStringList{"Supported Files", "Flash Files (*.flv,swf)"}));
    }

    // A screen reader meets each box as an alert named by its caption, with
    // its text in a label, every button named, and the focus on the button
    // Enter presses.
    void messageBoxesReadAsAlerts_data() {
        QTest::addColumn<int>("kind");  // -1: the yes/no question
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("focused");
        QTest::newRow("error") << 0 << QStringList{"OK"} << "OK";
        QTest::newRow("warning") << 1 << QStringList{"OK"} << "OK";
        QTest::newRow("question") << 2 << QStringList{"OK"} << "OK";
        QTest::newRow("information") << 3 << QStringList{"OK"} << "OK";
        QTest::newRow("yes or no") << -1 << QStringList{"Yes", "No"} << "Yes";
    }
    void messageBoxesReadAsAlerts() {
        QFETCH(int, kind);
        QFETCH(QStringList, buttons);
        QFETCH(QString, focused);
        const QString text = "These files could not be converted:\n\nclip.avi: cannot read the source";
        QAccessible::Role role = QAccessible::NoRole;
        QString name;
        QStringList labels;
        QStringList named;
        QString focus;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!box) return;
            if (QTest::qWaitForWindowActive(box) && QApplication::focusWidget())
                focus = QAccessible::queryAccessibleInterface(QApplication::focusWidget())
                            ->text(QAccessible::Name);
            QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(box);
            role = alert->role();
            name = alert->text(QAccessible::Name);
            labels = NamesOf(alert, QAccessible::StaticText);
            named = NamesOf(alert, QAccessible::Button);
            box->done(0);
        });
        if (kind < 0)
            dialogs().askYesNo("Movarin", text);
        else
            dialogs().messageBox("Movarin", text, kind);
        QCOMPARE(role, QAccessible::AlertMessage);
        QCOMPARE(name, QString("Movarin"));
        QVERIFY2(labels.contains(text), qPrintable(labels.join(" | ")));
        QCOMPARE(named, buttons);
        QCOMPARE(focus, focused);
    }

    // What the user picks comes back as full paths: the files, or the folder.
    void choicesComeBackAsPaths() {
        QTemporaryDir folder;
        QVERIFY(MakeFiles(folder));
        QVERIFY(QDir(folder.path()).mkdir("Out"));
        const QString file = folder.filePath("b.avi");
        WithNextFileDialog([&](QFileDialog& dialog) {
            dialog.selectFile(file);
            static_cast<QDialog&>(dialog).accept();
        });
        QCOMPARE(dialogs().openFiles("Open", folder.path(), {"Videos (*.avi *.mov)"}), QStringList{file});

        const QString out = folder.filePath("Out");
        QString startedIn;
        WithNextFileDialog([&](QFileDialog& dialog) {
            startedIn = dialog.directory().absolutePath();
            dialog.setDirectory(out);
            static_cast<QDialog&>(dialog).accept();
        });
        QCOMPARE(dialogs().chooseFolder("Output", folder.path()), out);
        QCOMPARE(startedIn, folder.path());
    }

    // The open dialog shows each column's texts whole and every column
    // inside the dialog, which stays on the screen.
    void openDialogShowsItsColumnsWhole() {
        QTemporaryDir folder;
        QVERIFY(MakeFiles(folder));
        QStringList cut{"the dialog did not open"};
        int columns = 0;
        int room = 0;
        bool sideways = true;
        QSize size;
        WithNextFileDialog([&](QFileDialog& dialog) {
            const auto* list = dialog.findChild<QTreeView*>("treeView");
            if (!list) return;
            // The folder is read in a thread; its texts arrive after the dialog.
            (void)QTest::qWaitFor(
                [&] {
                    return list->model()->rowCount(list->rootIndex()) == LongDetailFiles.size() &&
                           CutDetailTexts(*list).isEmpty();
                },
                5000);
            cut = CutDetailTexts(*list);
            if (list->model()->rowCount(list->rootIndex()) != LongDetailFiles.size()) cut << "files missing";
            columns = list->header()->length();
            room = list->viewport()->width();
            sideways = list->horizontalScrollBar()->isVisible();
            size = dialog.size();
        });
        dialogs().openFiles("Open", folder.path(), {"Videos (*.mp4 *.avi *.mov *.mkv)"});
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
        QVERIFY2(columns <= room, qPrintable(QString("columns %1 px, list %2 px").arg(columns).arg(room)));
        QVERIFY(!sideways);
        const QSize screen = QApplication::primaryScreen()->availableGeometry().size();
        QVERIFY(size.width() <= screen.width() && size.height() <= screen.height());
    }

    // The size the user gave a file dialog is handed to the store, and a kept
    // size is the one the next dialog opens at, within the screen and no
    // smaller than the dialog's least size.
    void sizeIsKeptBetweenOpenings_data() {
        QTest::addColumn<bool>("folderDialog");
        QTest::addColumn<QSize>("kept");
        QTest::addColumn<QString>("opensAt");  // "kept", "screen", "least" or "own"
        QTest::addColumn<QSize>("userSize");   // invalid: left as it opened
        QTest::newRow("none kept, resized") << false << QSize() << "own" << QSize(640, 400);
        QTest::newRow("none kept, left alone") << false << QSize() << "own" << QSize();
        QTest::newRow("kept") << false << QSize(700, 430) << "kept" << QSize();
        QTest::newRow("kept, resized again") << false << QSize(700, 430) << "kept" << QSize(720, 450);
        QTest::newRow("kept larger than the screen") << false << QSize(5000, 4000) << "screen" << QSize();
        QTest::newRow("kept under the least") << false << QSize(10, 10) << "least" << QSize();
        QTest::newRow("folder dialog") << true << QSize(690, 420) << "kept" << QSize(610, 390);
    }
    void sizeIsKeptBetweenOpenings() {
        QFETCH(bool, folderDialog);
        QFETCH(QSize, kept);
        QFETCH(QString, opensAt);
        QFETCH(QSize, userSize);
        QList<QSize> saved;
        setFileDialogSizeStore({[kept] { return kept; }, [&saved](const QSize& size) { saved << size; }});
        const auto forget = qScopeGuard([] { setFileDialogSizeStore({}); });
        // An empty folder: no texts to widen the dialog for.
        const QTemporaryDir folder;
        QSize opened;
        QSize least;
        WithNextFileDialog([&](QFileDialog& dialog) {
            opened = dialog.size();
            least = dialog.minimumSizeHint();
            if (userSize.isValid()) dialog.resize(userSize);
        });
        if (folderDialog)
            dialogs().chooseFolder("Output", folder.path());
        else
            dialogs().openFiles("Open", folder.path(), {"Videos (*.avi)"});

        const QSize screen = QApplication::primaryScreen()->availableGeometry().size();
        if (opensAt == "kept") QCOMPARE(opened, kept);
        if (opensAt == "screen") QCOMPARE(opened, screen);
        if (opensAt == "least") QCOMPARE(opened, least);
        if (opensAt == "own") {
            QVERIFY(opened.isValid());
            QCOMPARE(opened, FileDialogOpeningSize.boundedTo(screen));
        }
        QCOMPARE(saved, userSize.isValid() ? QList<QSize>{userSize} : QList<QSize>{});
    }
};

QTEST_MAIN(DesktopDialogsTest)
#include "tst_desktopDialogs.moc"
