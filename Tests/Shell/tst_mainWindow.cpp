// The main window's own behaviour: its first showing, its layout and look,
// its outline, dragging, size and minimize, the output settings' and the
// title band's commands, the accessible names, the memory trim, and the close
// sequence.
#include <QAbstractButton>
#include <QAccessible>
#include <QBitmap>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>
#include <QStyleOptionViewItem>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <functional>
#include <memory>

#include "ChildTestRun.h"
#include "Common/IniFile32.h"
#include "Common/UnitCommonLib.h"
#include "Common/UnitCustomProc.h"
#include "Engine/UnitConverting.h"
#include "FileBytes.h"
#include "ModalDialogs.h"
#include "Options/UnitOption.h"
#include "OptionsWindows.h"
#include "Platform/ArtPictures.h"
#include "Platform/Dialogs.h"
#include "ProgramTestMain.h"
#include "ScriptedDialogs.h"
#include "Shell/ProductIdentity.h"
#include "Shell/StartUp.h"
#include "Shell/TrimWorkingSet.h"
#include "Shell/UnitConvert.h"
#include "StartedProgram.h"
#include "TempAppFolder.h"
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

// The program as start-up leaves it, its main window shown, in a program
// folder of its own; freed again at the end of the test function.
struct ShownProgram {
    TempAppFolder app;
    ScriptedDialogs dialogs;
    ShownProgram() {
        StartProgramWithoutSplash();
        FrmMainForm->show();
    }
    ~ShownProgram() { FreeProgram(); }
    ShownProgram(const ShownProgram&) = delete;
    ShownProgram& operator=(const ShownProgram&) = delete;
};

// What the control paints by itself, on a transparent ground.
QImage Painted(QWidget* control) {
    QImage image(control->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    control->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The picture as a control of its size paints it, on a transparent ground.
QImage Drawn(const QPixmap& picture) {
    QImage image(picture.deviceIndependentSize().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter(&image).drawPixmap(0, 0, picture);
    return image;
}

QRect PlaceInWindow(const QWidget* control) {
    return QRect(control->mapTo(FrmMainForm, QPoint(0, 0)), control->size());
}

// A press of the left button at `at` on the control, a move by `by` with the
// button held, and the release. The mouse moves on the screen, whatever the
// window does under it.
void DragBy(QWidget* control, const QPoint& at, const QPoint& by) {
    const QPoint start = control->mapToGlobal(at);
    QTest::mousePress(control, Qt::LeftButton, {}, at);
    for (const QPoint& to : {start + by / 2, start + by})
        QTest::mouseMove(control, control->mapFromGlobal(to));
    QTest::mouseRelease(control, Qt::LeftButton, {}, control->mapFromGlobal(start + by));
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir actionsFolder;

    QString ActionsLog() const { return actionsFolder.filePath("actions.log"); }
    QStringList RecordedActions() const {
        return QString::fromUtf8(ReadFileBytes(ActionsLog())).split(u'\n', Qt::SkipEmptyParts);
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(actionsFolder.isValid());
        // This test's own record of what was handed to the desktop.
        qputenv("MOVARIN_SYSTEM_ACTIONS_LOG", ActionsLog().toLocal8Bit());
    }

    // Every control at its place (left, top; width × height in the window),
    // with its caption or the name of its command, and its hint. An empty
    // size: as large as its text.
    void controlsAtTheirPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<bool>("shown");
        const auto row = [](const char* name, QRect place, const QString& text = {}, const QString& hint = {},
                            bool shown = true) {
            QTest::newRow(name) << QString(name) << place << text << hint << shown;
        };
        row("lblTitle", {65, 41, 514, 27});
        row("btnWindowMinimize", {611, 39, 26, 25}, "Minimize");
        row("btnWindowClose", {637, 34, 30, 30}, "Close");
        row("btnHomePage", {463, 73, 48, 48}, "Home page");
        row("btnEMail", {515, 73, 48, 48}, "Write to support");
        row("btnAbout", {619, 73, 48, 48}, "About");
        row("VideoWindow", {21, 75, 257, 155});
        row("panLogo", {21, 75, 257, 155});
        row("pnlTimeline", {19, 237, 260, 19});
        row("btnPlay", {20, 261, 20, 20}, "Play", "Ctrl + P");
        row("btnPause", {44, 261, 20, 20}, "Pause", "Ctrl + U");
        row("btnStop", {68, 261, 20, 20}, "Stop", "Ctrl + T");
        row("imgPlay", {202, 261, 80, 20});
        row("pnlCurTime", {206, 263, 72, 17}, "00:00:00");
        row("imgSeparator", {295, 125, 372, 1});
        row("lblOutputFileTypeName", {304, 136, 0, 0}, "Output FileType:");
        row("cbbOutputFiletype", {386, 133, 280, 21});
        row("lblProfileSettings", {288, 164, 0, 0}, "Conversion Quality:");
        row("cbbProfile", {386, 160, 200, 21});
        row("btnOptions", {595, 160, 70, 20}, "Options", "Ctrl + I");
        row("lblOutputFolderInfo", {314, 191, 0, 0}, "Output Folder:");
        // The box has no hint of its own: its tooltip is the whole path.
        row("edtOutputFolder", {386, 188, 200, 21}, {}, QDir::homePath() + "/Movarin Convert Folder");
        row("RzBmpButton1", {595, 188, 70, 20}, "Choose output folder", "Ctrl + B");
        row("chkShutdown", {294, 226, 13, 13}, "Shutdown computer when job is finished.");
        row("Label1", {313, 227, 0, 0}, "Shutdown computer when job is finished.");
        row("chkShowOutputDirectory", {294, 246, 13, 13}, "Show output directory when done");
        row("Label2", {313, 247, 0, 0}, "Show output directory when done");
        row("dxTreeSourceFileInfo", {19, 287, 539, 127});
        row("btnOpenFile", {567, 287, 100, 25}, "Add files", "Ctrl + O");
        row("btnRemoveFile", {567, 318, 100, 25}, "Remove files", "Ctrl + R");
        row("btnClearFile", {567, 349, 100, 25}, "Clear list", "Ctrl + L");
        row("btnConvert", {567, 380, 100, 35}, "Convert", "Ctrl + S");
        row("btnSelectOutputFolder", {595, 218, 29, 26}, "Select output folder", "Ctrl + B", false);
        row("btnHelp", {598, 233, 48, 48}, "Help", "Help (F1)", false);
        row("btnUpdate", {610, 217, 48, 48}, "Check for updates", {}, false);
    }
    void controlsAtTheirPlaces() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, text);
        QFETCH(QString, hint);
        QFETCH(bool, shown);
        ShownProgram program;
        auto* control = FrmMainForm->findChild<QWidget*>(name);
        QVERIFY(control);
        if (place.size().isEmpty()) {
            QCOMPARE(PlaceInWindow(control).topLeft(), place.topLeft());
            QCOMPARE(control->size(), control->sizeHint());
        } else {
            QCOMPARE(PlaceInWindow(control), place);
        }
        QCOMPARE(control->isVisibleTo(FrmMainForm), shown);
        QCOMPARE(control->toolTip(), hint);
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            QCOMPARE(button->accessibleName(), text);
        else if (auto* label = qobject_cast<QLabel*>(control); label && !text.isEmpty())
            QCOMPARE(label->text(), text);
    }

    // While a batch runs the window's commands cannot be used, and their
    // lettered buttons say so: each shows its dimmed picture, and its own again after.
    void commandsLookDisabledDuringABatch_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("art");
        QTest::newRow("Convert") << "btnConvert"
                                 << "Convert";
        QTest::newRow("Add files") << "btnOpenFile"
                                   << "OpenFile";
        QTest::newRow("Remove files") << "btnRemoveFile"
                                      << "RemoveFile";
        QTest::newRow("Clear list") << "btnClearFile"
                                    << "ClearFile";
        QTest::newRow("Options") << "btnOptions"
                                 << "Options";
        QTest::newRow("Browse") << "RzBmpButton1"
                                << "Browse";
    }
    void commandsLookDisabledDuringABatch() {
        QFETCH(QString, name);
        QFETCH(QString, art);
        ShownProgram program;
        auto* button = FrmMainForm->findChild<QAbstractButton*>(name);
        QVERIFY(button);
        button->clearFocus();
        // Each carries its caption, lettered into its pictures.
        QVERIFY(!button->text().isEmpty());
        const QImage working = Drawn(ArtPixmap(art + "Normal", button->size(), {button->text()}));
        const QImage dimmed = Drawn(ArtPixmap(art + "Disabled", button->size(), {button->text()}));
        QVERIFY(working != dimmed);
        QVERIFY(working != Drawn(ArtPixmap(art + "Normal", button->size())));
        QCOMPARE(Painted(button), working);
        Q_EMIT frmConverting->BatchRunning(true);
        QVERIFY(!button->isEnabled());
        QCOMPARE(Painted(button), dimmed);
        Q_EMIT frmConverting->BatchRunning(false);
        QVERIFY(button->isEnabled());
        QCOMPARE(Painted(button), working);
    }

    // Sizes in pixels, whatever the desktop's font size: the labels of the
    // output settings, the title band's names, the clock.
    void lettering_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("colour");
        const QColor green(119, 192, 46);
        for (const char* label :
             {"lblOutputFileTypeName", "lblProfileSettings", "lblOutputFolderInfo", "Label1", "Label2"})
            QTest::newRow(label) << QString(label) << 11 << false << green;
        QTest::newRow("lblMakerName") << "lblMakerName" << 16 << true << QColor(Qt::white);
        QTest::newRow("lblTitle") << "lblTitle" << 16 << true << QColor(Qt::white);
        QTest::newRow("pnlCurTime") << "pnlCurTime" << 14 << false << QColor(Qt::white);
        QTest::newRow("cbbProfile") << "cbbProfile" << 11 << false << QColor();
    }
    void lettering() {
        QFETCH(QString, name);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QFETCH(QColor, colour);
        ShownProgram program;
        const auto* control = FrmMainForm->findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->font().pixelSize(), pixels);
        QCOMPARE(control->font().bold(), bold);
        QCOMPARE(QFontInfo(control->font()).family(), QString("Liberation Sans"));
        if (colour.isValid()) QCOMPARE(control->palette().color(QPalette::WindowText), colour);
        // Nothing but the clock paints a ground of its own over the window's picture.
        QCOMPARE(control->autoFillBackground(), name == "pnlCurTime");
    }

    // The small boxes lie on the window's own ground.
    void checkBoxesOnTheDarkGround() {
        ShownProgram program;
        for (const char* name : {"chkShutdown", "chkShowOutputDirectory"}) {
            const auto* box = MainControl<QCheckBox>(name);
            QVERIFY(box->autoFillBackground());
            QCOMPARE(box->palette().color(QPalette::Window), QColor(61, 65, 77));
        }
    }

    // "Tessaro" is wider in its lettering than the 41 pixels it was drawn
    // for: it is shown whole, and the caption beside it begins after it.
    void makerNameClearOfTheCaption() {
        ShownProgram program;
        const auto* maker = MainControl<QLabel>("lblMakerName");
        const auto* title = MainControl<QLabel>("lblTitle");
        QCOMPARE(maker->text(), QString("Tessaro"));
        QCOMPARE(maker->pos(), QPoint(20, 41));
        QCOMPARE(maker->height(), 19);
        QVERIFY(maker->width() >= QFontMetrics(maker->font()).horizontalAdvance(maker->text()));
        QVERIFY(title->x() + title->contentsRect().left() > maker->geometry().right());
        QCOMPARE(title->text(), FrmMainForm->windowTitle());
        QVERIFY(title->text().startsWith("Movarin "));
    }

    void windowIsItsPicture() {
        ShownProgram program;
        QVERIFY(QTest::qWaitForWindowExposed(FrmMainForm));
        QVERIFY(FrmMainForm->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(FrmMainForm->size(), QSize(690, 454));
        const QRect screen = FrmMainForm->screen()->availableGeometry();
        QCOMPARE(FrmMainForm->geometry().center(), screen.center());
        // The outline is the picture's: rounded corners, nothing outside the
        // body, everything inside it.
        const QRegion outline = FrmMainForm->mask();
        for (const QPoint inside : {QPoint(10, 40), QPoint(345, 24), QPoint(681, 200), QPoint(345, 441),
                                    QPoint(20, 41), QPoint(660, 430)})
            QVERIFY2(outline.contains(inside), qPrintable(QString("%1,%2").arg(inside.x()).arg(inside.y())));
        for (const QPoint outside : {QPoint(0, 0), QPoint(5, 25), QPoint(2, 200), QPoint(685, 200),
                                     QPoint(345, 23), QPoint(345, 443), QPoint(345, 453), QPoint(682, 441)})
            QVERIFY2(!outline.contains(outside),
                     qPrintable(QString("%1,%2").arg(outside.x()).arg(outside.y())));
    }

    // The window cannot be made smaller than its picture. Larger, the list
    // takes the new room, the preview and the output settings keep their
    // size, and the outline follows the window's edges.
    void windowGrowsWithTheList_data() {
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<QSize>("got");
        QTest::newRow("smaller") << QSize(600, 400) << QSize(690, 454);
        QTest::newRow("narrower, taller") << QSize(600, 700) << QSize(690, 700);
        QTest::newRow("1000 x 760") << QSize(1000, 760) << QSize(1000, 760);
    }
    void windowGrowsWithTheList() {
        QFETCH(QSize, asked);
        QFETCH(QSize, got);
        ShownProgram program;
        QCOMPARE(FrmMainForm->minimumSize(), QSize(690, 454));
        auto* grid = MainControl<QTreeWidget>("dxTreeSourceFileInfo");
        QWidget* settings = MainControl<QWidget>("cbbOutputFiletype");
        QWidget* convert = MainControl<QWidget>("btnConvert");
        QWidget* add = MainControl<QWidget>("btnOpenFile");
        const QSize listBefore = grid->size();
        const QRect previewBefore = PlaceInWindow(PreviewPanel());
        const QRect settingsBefore = PlaceInWindow(settings);
        const QRect convertBefore = PlaceInWindow(convert);
        const QRect addBefore = PlaceInWindow(add);
        FrmMainForm->resize(asked);
        QCOMPARE(FrmMainForm->size(), got);
        const QSize grown = got - QSize(690, 454);
        QCOMPARE(grid->size(), listBefore + grown);
        QCOMPARE(PlaceInWindow(PreviewPanel()), previewBefore);
        QCOMPARE(PlaceInWindow(settings), settingsBefore.translated(grown.width(), 0));
        QCOMPARE(PlaceInWindow(convert), convertBefore.translated(grown.width(), grown.height()));
        QCOMPARE(PlaceInWindow(add), addBefore.translated(grown.width(), 0));
        const QRegion outline = FrmMainForm->mask();
        QVERIFY(outline.contains(QPoint(got.width() - 10, got.height() - 30)));
        QVERIFY(!outline.contains(QPoint(got.width() - 5, 200)));
        QVERIFY(!outline.contains(QPoint(345, got.height() - 11)));
    }

    // The size the user gave the window comes back with the user settings.
    void windowSizeIsKeptWithTheSettings() {
        ShownProgram program;
        FrmMainForm->resize(1000, 760);
        FrmMainForm->SaveUserSettings();
        QCOMPARE(Setting(program.app.filePath("Config/UserSettings.ini"), "WindowWidth"), QString("1000"));
        FrmMainForm->resize(700, 500);
        FrmMainForm->LoadUserSettings();
        QCOMPARE(FrmMainForm->size(), QSize(1000, 760));
    }

    // The size the user gave a file dialog is kept with the settings and the
    // next one opens at it; once the window is gone, the dialogs keep nothing.
    void fileDialogSizeIsKeptWithTheSettings() {
        TempAppFolder app;
        const QString settings = app.filePath("Config/UserSettings.ini");
        StartProgramWithoutSplash();
        auto freed = qScopeGuard([] { FreeProgram(); });
        QSize opened;
        const auto resizeNext = [&opened](const QSize& to) {
            QTimer::singleShot(0, [&opened, to] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                if (!dialog) return;
                opened = dialog->size();
                dialog->resize(to);
                dialog->reject();
            });
        };
        resizeNext({700, 430});
        dialogs().openFiles("Open", app.path(), {"Videos (*.avi)"});
        QCOMPARE(Setting(settings, "FileDialogWidth"), QString("700"));
        QCOMPARE(Setting(settings, "FileDialogHeight"), QString("430"));

        resizeNext({650, 410});
        dialogs().chooseFolder("Output", app.path());
        QCOMPARE(opened, QSize(700, 430));
        QCOMPARE(Setting(settings, "FileDialogWidth"), QString("650"));

        freed.dismiss();
        FreeProgram();
        opened = QSize();
        resizeNext({600, 400});
        dialogs().openFiles("Open", app.path(), {"Videos (*.avi)"});
        QVERIFY(opened.isValid());
        QCOMPARE(Setting(settings, "FileDialogWidth"), QString("650"));
    }

    // Where the window system has no move of its own to offer (as here), the
    // window follows the mouse; a press on a control is the control's.
    void pressAndMoveDrags_data() {
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("drags");
        QTest::newRow("ground") << "FrmMainForm" << QPoint(300, 100) << true;
        QTest::newRow("title") << "lblTitle" << QPoint(200, 10) << true;
        QTest::newRow("maker's name") << "lblMakerName" << QPoint(10, 8) << true;
        QTest::newRow("Options button") << "btnOptions" << QPoint(30, 10) << false;
        QTest::newRow("list") << "dxTreeSourceFileInfo" << QPoint(100, 80) << false;
    }
    void pressAndMoveDrags() {
        QFETCH(QString, pressed);
        QFETCH(QPoint, at);
        QFETCH(bool, drags);
        ShownProgram program;
        QVERIFY(QTest::qWaitForWindowExposed(FrmMainForm));
        QWidget* control =
            pressed == FrmMainForm->objectName() ? FrmMainForm : FrmMainForm->findChild<QWidget*>(pressed);
        QVERIFY(control);
        if (auto* grid = qobject_cast<QTreeWidget*>(control)) control = grid->viewport();
        const QPoint before = FrmMainForm->pos();
        DragBy(control, at, QPoint(40, 26));
        QTRY_COMPARE(FrmMainForm->pos(), drags ? before + QPoint(40, 26) : before);
    }

    // The labels only carry the texts; the boxes are ticked on themselves.
    void labelClickLeavesItsBoxAlone() {
        ShownProgram program;
        QVERIFY(QTest::qWaitForWindowExposed(FrmMainForm));
        for (const auto& [labelName, boxName] :
             {std::pair{"Label1", "chkShutdown"}, std::pair{"Label2", "chkShowOutputDirectory"}}) {
            auto* box = MainControl<QCheckBox>(boxName);
            const bool before = box->isChecked();
            QTest::mouseClick(MainControl<QLabel>(labelName), Qt::LeftButton);
            QCOMPARE(box->isChecked(), before);
            QTest::mouseClick(box, Qt::LeftButton);
            QCOMPARE(box->isChecked(), !before);
        }
    }

    void columnHeadersCarryPictures() {
        ShownProgram program;
        const QTreeWidgetItem* header = MainControl<QTreeWidget>("dxTreeSourceFileInfo")->headerItem();
        for (int column = 0; column < 7; ++column)
            QVERIFY2(!header->icon(column).isNull(), qPrintable(QString::number(column)));
        QVERIFY(header->text(TfrmMainForm::dxtrlchkCheckStatus).isEmpty());
    }

    // The title band's buttons and the hidden ones, each to its command.
    void titleButtonsRunTheirCommands_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("opened");
        QTest::newRow("home page") << "btnHomePage"
                                   << "<home page>";
        QTest::newRow("e-mail") << "btnEMail"
                                << "mailto:<support>";
        QTest::newRow("help, hidden") << "btnHelp"
                                      << "<folder>Help.html";
    }
    void titleButtonsRunTheirCommands() {
        QFETCH(QString, button);
        QFETCH(QString, opened);
        ShownProgram program;
        QFile::remove(ActionsLog());
        FrmMainForm->findChild<QAbstractButton*>(button)->click();
        opened.replace("<home page>", ProductIdentity.HomePageAddress)
            .replace("<support>", ProductIdentity.SupportAddress)
            .replace("<folder>", program.app.path());
        QCOMPARE(RecordedActions(), QStringList{"open\t" + opened});
    }

    void aboutButtonShowsTheAboutBox() {
        ShownProgram program;
        const auto about = RejectNextModalDialog();
        QTest::mouseClick(MainControl<QAbstractButton>("btnAbout"), Qt::LeftButton);
        QVERIFY(about->shown);
        QCOMPARE(about->title, QString("About Movarin"));
        QCOMPARE(about->parent, FrmMainForm);
    }

    // The hidden update button asks the updater for an update: its settings
    // file beside the program gets the two keys, the rest kept.
    void updateButtonAsksTheUpdater() {
        ShownProgram program;
        const QString settings = program.app.filePath("UpDateSettings.ini");
        QVERIFY(WriteFileBytes(settings, "[Server]\r\nUrl=https://updates.example.org/\r\n"));
        MainControl<QAbstractButton>("btnUpdate")->click();
        QCOMPARE(TIniFile32(settings).ReadString("AutoUpdate", "UpdateModalUsr", ""), QString("true"));
        QCOMPARE(TIniFile32(settings).ReadString("AutoUpdate", "UpdateTodayExeced", ""), QString("false"));
        QCOMPARE(TIniFile32(settings).ReadString("Server", "Url", ""),
                 QString("https://updates.example.org/"));
    }

    // The whole program leaves the screen, and comes back with the window.
    void minimizeTakesTheProgramAway() {
        ShownProgram program;
        FrmMainForm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(FrmMainForm));
        frmOption->show();
        FrmMainForm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(FrmMainForm));
        QTest::mouseClick(MainControl<QAbstractButton>("btnWindowMinimize"), Qt::LeftButton);
        QTRY_VERIFY(FrmMainForm->isMinimized());
        QTRY_VERIFY(frmOption->isMinimized());
        FrmMainForm->setWindowState(Qt::WindowNoState);
        QTRY_VERIFY(!frmOption->isMinimized());
        QVERIFY(frmOption->isVisible());
    }

    // Once a second the process gives back what memory it can and lets
    // pending events run; the timer runs from the window's creation on.
    void memoryTrimEverySecond() {
        std::function<void()>& trim = WorkingSetTrim();
        const std::function<void()> allocatorTrim = trim;
        int trims = 0;
        trim = [&] {
            ++trims;
            allocatorTrim();
        };
        const auto restore = qScopeGuard([&] { trim = allocatorTrim; });
        QElapsedTimer sinceCreation;
        sinceCreation.start();
        const TfrmMainForm window;
        const auto* timer = window.findChild<QTimer*>("tmrClearMemory");
        QVERIFY(timer);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 1000);
        // The third trim comes after three seconds; after two more at the
        // latest, even on a busy machine, where a trim every other second
        // would not have come yet. A coarse timer may tick 5 % early.
        QTRY_VERIFY_WITH_TIMEOUT(trims >= 3, 5000);
        QVERIFY2(sinceCreation.elapsed() >= 2850, qPrintable(QString::number(sinceCreation.elapsed())));
        bool ran = false;
        QTimer::singleShot(0, [&] { ran = true; });
        TCommonLib::TrimWorkingSet();
        QVERIFY(ran);
    }

    // A screen reader meets the window as a window named by its caption.
    void windowSpeaksItsCaption() {
        ShownProgram program;
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(FrmMainForm);
        QVERIFY(window);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), FrmMainForm->windowTitle());
        QVERIFY(FrmMainForm->windowTitle().startsWith("Movarin "));
    }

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
        QCOMPARE(MainControl<QComboBox>("cbbOutputFiletype")->count(), 6);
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
        QCOMPARE(MainControl<QComboBox>("cbbOutputFiletype")->count(), 6);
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
                                          << "1280x720|Same as source|2500|160|2 channels, Stereo|48000";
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

    // One lettering everywhere: every control of the main window, the
    // Options dialog and the progress dialog, and a message box, asks for
    // the main window's family at its normal width.
    void everyWindowLettersInOneFamily() {
        OptionsWindows windows;
        const QString family("Liberation Sans");
        QMessageBox box;
        for (QWidget* window : QList<QWidget*>{FrmMainForm, frmOption, frmConverting, &box}) {
            int controls = 0;
            for (QWidget* control : window->findChildren<QWidget*>()) {
                const QFont font = control->font();
                const QString where =
                    window->objectName() + "/" + control->objectName() + ": " + font.family();
                QVERIFY2(font.family() == family, qPrintable(where));
                QVERIFY2(font.stretch() == QFont::AnyStretch || font.stretch() == QFont::Unstretched,
                         qPrintable(where));
                ++controls;
            }
            QVERIFY(controls > 0);
        }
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
        QCOMPARE(checked->checkState(TfrmMainForm::dxtrlchkCheckStatus), Qt::Checked);
        QCOMPARE(unchecked->checkState(TfrmMainForm::dxtrlchkCheckStatus), Qt::Unchecked);

        checked->setCheckState(TfrmMainForm::dxtrlchkCheckStatus, Qt::Unchecked);
        QCOMPARE(checked->text(TfrmMainForm::dxtrlchkCheckStatus), QString("False"));
        unchecked->setText(TfrmMainForm::dxtrlchkCheckStatus, "True");
        QCOMPARE(unchecked->checkState(TfrmMainForm::dxtrlchkCheckStatus), Qt::Checked);

        // A click on the box, as the user does it.
        FrmMainForm->show();
        QVERIFY(QTest::qWaitForWindowExposed(FrmMainForm));
        const QModelIndex index = grid->model()->index(0, TfrmMainForm::dxtrlchkCheckStatus);
        QStyleOptionViewItem option;
        option.initFrom(grid->viewport());
        option.rect = grid->visualRect(index);
        option.features = QStyleOptionViewItem::HasCheckIndicator;
        const QRect box = grid->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, grid);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, box.center());
        QCOMPARE(checked->text(TfrmMainForm::dxtrlchkCheckStatus), QString("True"));
        QCOMPARE(checked->checkState(TfrmMainForm::dxtrlchkCheckStatus), Qt::Checked);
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
        const TfrmMainForm builtIn;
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
        QTest::addColumn<bool>("byCloseButton");
        QTest::newRow("settings written") << false << false << false;
        QTest::newRow("settings written, close button") << false << false << true;
        QTest::newRow("settings cannot be written") << true << false << false;
        QTest::newRow("settings cannot be written, close button") << true << false << true;
        QTest::newRow("refused while a batch runs") << false << true << false;
    }
    void closeSavesTheSettingsAndEnds() {
        QFETCH(bool, configIsFile);
        QFETCH(bool, batchRunning);
        QFETCH(bool, byCloseButton);
        if (qEnvironmentVariableIsSet(CloseChild)) {
            MessageBoxFile boxes(qEnvironmentVariable(CloseChild));
            StartProgramWithoutSplash();
            FrmMainForm->show();
            MainControl<QLineEdit>("edtOutputFolder")->setText("/films/converted");
            MainControl<QCheckBox>("chkShutdown")->setChecked(true);
            MainControl<QCheckBox>("chkShowOutputDirectory")->setChecked(false);
            FrmMainForm->setEnabled(!batchRunning);
            if (byCloseButton)
                QTest::mouseClick(MainControl<QAbstractButton>("btnWindowClose"), Qt::LeftButton);
            else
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
