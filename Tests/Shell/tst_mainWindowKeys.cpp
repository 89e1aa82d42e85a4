// The main window's keyboard shortcuts, pressed as a user does: real key
// events sent to the focused control of the shown window. Every row of the
// shortcut table and the cases that must do nothing; each press is seen
// through what its command leaves behind (the scripted dialogs, the source
// list, the Options dialog, the preview, the system-actions record) and must
// leave nothing else, and the focused control must still get the key.
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include "Common/UnitCommonLib.h"
#include "Common/UnitCustomProc.h"
#include "Engine/UnitConverting.h"
#include "FileBytes.h"
#include "MediaFixtures.h"
#include "ProgramTestMain.h"
#include "ScriptedDialogs.h"
#include "StartedProgram.h"
#include "TempAppFolder.h"
#include "WindowControls.h"

namespace {

enum class Command { None, AddFiles, Remove, Clear, Options, Play, Pause, Stop, Convert, Help, ChooseFolder };

const QString EmptyListWarning = QStringLiteral("Please add media files you want to convert into the list.");

// The key presses a control got, after every filter in front of it; the
// presses of the modifier keys themselves left out.
class KeysReceived : public QObject {
public:
    explicit KeysReceived(QWidget* control) : QObject(control) { control->installEventFilter(this); }
    QList<QPair<int, Qt::KeyboardModifiers>> presses;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (!QList{Qt::Key_Control, Qt::Key_Shift, Qt::Key_Alt, Qt::Key_Meta}.contains(key->key()))
                presses.append({key->key(), key->modifiers()});
        }
        return false;
    }
};

// What the commands leave behind.
struct Traces {
    qsizetype openFileDialogs = 0;
    qsizetype folderDialogs = 0;
    qsizetype emptyListWarnings = 0;
    qsizetype helpOpened = 0;
    int rows = 0;
    bool optionsShown = false;
    QString loaded;
    bool playing = false;

    bool operator==(const Traces&) const = default;
};

char* DescribeTraces(const Traces& t) {
    return qstrdup(QString("open dialogs %1, folder dialogs %2, empty-list warnings %3, help opened %4, rows "
                           "%5, options %6, loaded '%7', playing %8")
                       .arg(t.openFileDialogs)
                       .arg(t.folderDialogs)
                       .arg(t.emptyListWarnings)
                       .arg(t.helpOpened)
                       .arg(t.rows)
                       .arg(t.optionsShown)
                       .arg(t.loaded)
                       .arg(t.playing)
                       .toUtf8()
                       .constData());
}

}  // namespace

namespace QTest {
template <>
char* toString(const Traces& traces) {
    return DescribeTraces(traces);
}
}  // namespace QTest

class MainWindowKeysTest : public QObject {
    Q_OBJECT

    QTemporaryDir logFolder;
    QString clip;
    std::unique_ptr<TempAppFolder> app;
    std::unique_ptr<ScriptedDialogs> dialogs;

    QString ActionsLog() const { return logFolder.filePath("actions.log"); }

    Traces Now() const {
        Traces now;
        now.openFileDialogs = dialogs->callsOf(ScriptedDialogs::Kind::OpenFiles).size();
        now.folderDialogs = dialogs->callsOf(ScriptedDialogs::Kind::ChooseFolder).size();
        for (const ScriptedDialogs::Call& box : dialogs->callsOf(ScriptedDialogs::Kind::MessageBox))
            if (box.text == EmptyListWarning) ++now.emptyListWarnings;
        const QStringList actions = QString::fromUtf8(ReadFileBytes(ActionsLog())).split('\n');
        now.helpOpened = actions.count("open\t" + app->path() + "Help.html");
        now.rows = MainControl<QTreeWidget>("dxTreeSourceFileInfo")->topLevelItemCount();
        now.optionsShown = frmOption->isVisible();
        now.loaded = PreviewPanel()->LoadedFile();
        now.playing = PreviewPanel()->IsPlaying();
        return now;
    }

    // Two rows, the clip's selected; the Convert rows start from an empty
    // list, whose warning shows that the batch was started.
    void PrepareFor(Command command) {
        if (command == Command::Convert) return;
        QTreeWidget* grid = MainControl<QTreeWidget>("dxTreeSourceFileInfo");
        for (const QString& path : {clip, app->filePath("other.avi")}) {
            auto* row = new QTreeWidgetItem(
                QStringList{"True", path, "1 KB", "00:00:05", "00:00:00", "00:00:05", "00:00:05"});
            row->setFlags(row->flags() | Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
            grid->addTopLevelItem(row);
        }
        grid->setCurrentItem(grid->topLevelItem(0));
        if (command == Command::Pause || command == Command::Stop) {
            MainControl<QAbstractButton>("btnPlay")->click();
            QVERIFY(PreviewPanel()->IsPlaying());
        }
    }

    Traces Expected(Command command, Traces traces) const {
        switch (command) {
            case Command::None:
                break;
            case Command::AddFiles:
                ++traces.openFileDialogs;
                break;
            case Command::Remove:
                --traces.rows;
                break;
            case Command::Clear:
                traces.rows = 0;
                break;
            case Command::Options:
                traces.optionsShown = true;
                break;
            case Command::Play:
                traces.loaded = clip;
                traces.playing = true;
                break;
            case Command::Pause:
                traces.playing = false;
                break;
            case Command::Stop:
                traces.loaded.clear();
                traces.playing = false;
                break;
            case Command::Convert:
                ++traces.emptyListWarnings;
                break;
            case Command::Help:
                ++traces.helpOpened;
                break;
            case Command::ChooseFolder:
                ++traces.folderDialogs;
                break;
        }
        return traces;
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(logFolder.isValid());
        // This test's own record, not the suite's shared one.
        qputenv("MOVARIN_SYSTEM_ACTIONS_LOG", ActionsLog().toLocal8Bit());
        clip = TestClip("keys-5s.mp4", 5);
        QVERIFY(!clip.isEmpty());
    }

    void init() {
        app = std::make_unique<TempAppFolder>();
        dialogs = std::make_unique<ScriptedDialogs>();
        // The folder chooser makes sure the output folder exists: one of the test's own.
        QVERIFY(WriteFileBytes(app->filePath("Config/UserSettings.ini"),
                               ("[USRInfo]\r\nOutDir=" + app->filePath("out") + "\r\n").toUtf8()));
        QFile::remove(ActionsLog());
        StartProgramWithoutSplash();
        FrmMainForm->show();
        QVERIFY(QTest::qWaitForWindowActive(FrmMainForm));
    }

    void cleanup() {
        FreeProgram();
        dialogs.reset();
        app.reset();
    }

    void shortcutActsAndTheKeyGoesOn_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("held");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<Command>("command");
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        // The table in its order, with the focus in the list, a combo or the
        // output folder's box.
        QTest::newRow("Ctrl+O adds files")
            << int(Qt::Key_O) << ctrl << "dxTreeSourceFileInfo" << Command::AddFiles;
        QTest::newRow("Ctrl+R removes")
            << int(Qt::Key_R) << ctrl << "dxTreeSourceFileInfo" << Command::Remove;
        QTest::newRow("Ctrl+L clears") << int(Qt::Key_L) << ctrl << "cbbOutputFiletype" << Command::Clear;
        QTest::newRow("Ctrl+I shows Options")
            << int(Qt::Key_I) << ctrl << "edtOutputFolder" << Command::Options;
        QTest::newRow("Ctrl+P plays") << int(Qt::Key_P) << ctrl << "dxTreeSourceFileInfo" << Command::Play;
        QTest::newRow("Ctrl+U pauses") << int(Qt::Key_U) << ctrl << "cbbProfile" << Command::Pause;
        QTest::newRow("Ctrl+T stops") << int(Qt::Key_T) << ctrl << "edtOutputFolder" << Command::Stop;
        QTest::newRow("Ctrl+S converts")
            << int(Qt::Key_S) << ctrl << "dxTreeSourceFileInfo" << Command::Convert;
        QTest::newRow("F1 opens the help")
            << int(Qt::Key_F1) << Qt::KeyboardModifiers() << "cbbProfile" << Command::Help;
        QTest::newRow("Ctrl+N converts too")
            << int(Qt::Key_N) << ctrl << "cbbOutputFiletype" << Command::Convert;
        QTest::newRow("Ctrl+B chooses the folder")
            << int(Qt::Key_B) << ctrl << "edtOutputFolder" << Command::ChooseFolder;
        // F1 whatever is held.
        QTest::newRow("Shift+F1") << int(Qt::Key_F1) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                  << "dxTreeSourceFileInfo" << Command::Help;
        QTest::newRow("Ctrl+F1") << int(Qt::Key_F1) << ctrl << "edtOutputFolder" << Command::Help;
        // Ctrl alone or nothing.
        QTest::newRow("Ctrl+Shift+O")
            << int(Qt::Key_O) << (ctrl | Qt::ShiftModifier) << "dxTreeSourceFileInfo" << Command::None;
        QTest::newRow("Alt+O") << int(Qt::Key_O) << Qt::KeyboardModifiers(Qt::AltModifier)
                               << "dxTreeSourceFileInfo" << Command::None;
        QTest::newRow("O") << int(Qt::Key_O) << Qt::KeyboardModifiers() << "dxTreeSourceFileInfo"
                           << Command::None;
        QTest::newRow("Ctrl+Alt+S") << int(Qt::Key_S) << (ctrl | Qt::AltModifier) << "cbbProfile"
                                    << Command::None;
    }

    void shortcutActsAndTheKeyGoesOn() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, held);
        QFETCH(QString, focus);
        QFETCH(Command, command);
        PrepareFor(command);
        if (QTest::currentTestFailed()) return;
        auto* control = FrmMainForm->findChild<QWidget*>(focus);
        QVERIFY(control);
        control->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), control);
        const auto* received = new KeysReceived(control);
        const Traces before = Now();

        QTest::keyClick(control, Qt::Key(key), held);

        QCOMPARE(Now(), Expected(command, before));
        QCOMPARE(received->presses.size(), 1);
        QCOMPARE(received->presses[0].first, key);
        QCOMPARE(received->presses[0].second, held);
    }

    // The chooser's button is hidden; the key works all the same, and the
    // folder chosen lands in the box.
    void ctrlBWorksWithItsButtonHidden() {
        QVERIFY(MainControl<QAbstractButton>("btnSelectOutputFolder")->isHidden());
        const QString chosen = app->filePath("chosen");
        QVERIFY(QDir().mkpath(chosen));
        dialogs->chooseFolderAnswers = {chosen};
        QLineEdit* folder = MainControl<QLineEdit>("edtOutputFolder");
        QWidget* grid = MainControl<QWidget>("dxTreeSourceFileInfo");
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(folder->text(), chosen);
        QCOMPARE(dialogs->callsOf(ScriptedDialogs::Kind::ChooseFolder)[0].caption,
                 QString("Please select output folder:"));
    }

    // An editor of a list cell is a control of the window too: a shortcut
    // pressed while editing works, also one that takes the edited row away.
    void shortcutFromACellEditor() {
        PrepareFor(Command::Clear);
        QTreeWidget* grid = MainControl<QTreeWidget>("dxTreeSourceFileInfo");
        QTreeWidgetItem* row = grid->topLevelItem(0);
        grid->editItem(row, TfrmMainForm::dxtrlSourceFileStartTime);
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(editor && grid->isAncestorOf(editor));
        QTest::keyClick(editor, Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(grid->topLevelItemCount(), 0);
    }

    // The window opens with the keyboard on Add Files; Tab then visits the
    // list, its commands, Convert, the preview with its handles, the output
    // settings and the title band, and comes round again.
    void tabVisitsTheControlsFromAddFiles() {
        QCOMPARE(QApplication::focusWidget(), MainControl<QWidget>("btnOpenFile"));
        const QStringList expected{"dxTreeSourceFileInfo",
                                   "btnRemoveFile",
                                   "btnClearFile",
                                   "btnConvert",
                                   "btnPlay",
                                   "btnPause",
                                   "btnStop",
                                   "hdlStart",
                                   "hdlEnd",
                                   "cbbOutputFiletype",
                                   "cbbProfile",
                                   "btnOptions",
                                   "edtOutputFolder",
                                   "RzBmpButton1",
                                   "chkShutdown",
                                   "chkShowOutputDirectory",
                                   "btnHomePage",
                                   "btnEMail",
                                   "btnAbout",
                                   "btnWindowMinimize",
                                   "btnWindowClose",
                                   "btnOpenFile"};
        QStringList visited;
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);
    }

    // A batch makes the window unusable, which takes the keyboard away; once
    // the window is usable again, when the batch ends or a stop is confirmed,
    // the keyboard is back where it was, not on the first control of the
    // chain (Minimize), where a second Space would minimise the window.
    void keyboardComesBackAfterABatch_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("stopped");
        QTest::newRow("Convert, batch ends") << "btnConvert" << false;
        QTest::newRow("the list, batch ends") << "dxTreeSourceFileInfo" << false;
        QTest::newRow("Convert, stop confirmed") << "btnConvert" << true;
    }
    void keyboardComesBackAfterABatch() {
        QFETCH(QString, control);
        QFETCH(bool, stopped);
        auto* widget = MainControl<QWidget>(qPrintable(control));
        widget->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), widget);
        Q_EMIT frmConverting->BatchRunning(true);
        QVERIFY(!widget->hasFocus());
        if (stopped)
            Q_EMIT frmConverting->StopAsked(true);
        else
            Q_EMIT frmConverting->BatchRunning(false);
        QVERIFY(widget->isEnabled());
        QTRY_COMPARE(QApplication::focusWidget(), widget);
    }

    // The control with the keyboard shows the accent frame; without the
    // keyboard the same control shows none. The green Convert button is
    // framed as visibly as the dark ones.
    void focusedControlIsFramedInTheAccent_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("Convert") << "btnConvert";
        QTest::newRow("Add Files") << "btnOpenFile";
        QTest::newRow("start handle") << "hdlStart";
    }
    void focusedControlIsFramedInTheAccent() {
        QFETCH(QString, control);
        auto* widget = MainControl<QWidget>(qPrintable(control));
        const QColor accent = widget->palette().color(QPalette::Highlight);
        const auto corner = [widget] { return widget->grab().toImage().pixelColor(0, widget->height() / 2); };
        widget->setFocus();
        QVERIFY(widget->hasFocus());
        QCOMPARE(corner(), accent);
        MainControl<QWidget>(control == "btnOpenFile" ? "btnConvert" : "btnOpenFile")->setFocus();
        QVERIFY(corner() != accent);
    }

    // Space on a row ticks or unticks it, whichever cell has the keyboard;
    // Ctrl+Space still only selects.
    void spaceTicksTheRow_data() {
        QTest::addColumn<int>("column");
        QTest::newRow("from the file name") << int(TfrmMainForm::dxtrlSourceFileName);
        QTest::newRow("from the tick") << int(TfrmMainForm::dxtrlchkCheckStatus);
    }
    void spaceTicksTheRow() {
        QFETCH(int, column);
        PrepareFor(Command::None);
        QTreeWidget* grid = MainControl<QTreeWidget>("dxTreeSourceFileInfo");
        grid->setFocus();
        grid->setCurrentItem(grid->topLevelItem(1), column);
        QTreeWidgetItem* row = grid->topLevelItem(1);
        QCOMPARE(row->checkState(TfrmMainForm::dxtrlchkCheckStatus), Qt::Checked);
        QTest::keyClick(grid, Qt::Key_Space);
        QCOMPARE(row->checkState(TfrmMainForm::dxtrlchkCheckStatus), Qt::Unchecked);
        QCOMPARE(row->text(TfrmMainForm::dxtrlchkCheckStatus), QString("False"));
        QCOMPARE(grid->topLevelItem(0)->checkState(TfrmMainForm::dxtrlchkCheckStatus), Qt::Checked);
        QTest::keyClick(grid, Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(row->checkState(TfrmMainForm::dxtrlchkCheckStatus), Qt::Unchecked);
        QTest::keyClick(grid, Qt::Key_Space);
        QCOMPARE(row->text(TfrmMainForm::dxtrlchkCheckStatus), QString("True"));
        QCOMPARE(QApplication::focusWidget(), grid);
    }

    // F2 or Enter on a row edits its Start Time; Tab keeps the typed time
    // and goes on to the End Time; Escape leaves a cell as it was.
    void startAndEndTimeEditedFromTheKeyboard_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("F2") << int(Qt::Key_F2);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }
    void startAndEndTimeEditedFromTheKeyboard() {
        QFETCH(int, key);
        PrepareFor(Command::None);
        QTreeWidget* grid = MainControl<QTreeWidget>("dxTreeSourceFileInfo");
        grid->setFocus();
        grid->setCurrentItem(grid->topLevelItem(1), TfrmMainForm::dxtrlSourceFileName);
        QTest::keyClick(grid, Qt::Key(key));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        QCOMPARE(editor->accessibleName(), QString("Start Time"));
        QTest::keyClicks(editor, "000002");
        QTest::keyClick(editor, Qt::Key_Tab);
        editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        QCOMPARE(editor->accessibleName(), QString("End Time"));
        QTRY_COMPARE(grid->topLevelItem(1)->text(TfrmMainForm::dxtrlSourceFileStartTime),
                     QString("00:00:02"));
        QTest::keyClicks(editor, "000004");
        QTest::keyClick(editor, Qt::Key_Escape);
        QCOMPARE(grid->topLevelItem(1)->text(TfrmMainForm::dxtrlSourceFileEndTime), QString("00:00:05"));
        QCOMPARE(QApplication::focusWidget(), grid);
        QCOMPARE(grid->topLevelItemCount(), 2);
    }
};

MOVARIN_TEST_MAIN(MainWindowKeysTest)
#include "tst_mainWindowKeys.moc"
