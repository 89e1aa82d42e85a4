// The source list: adding probed files by the open dialog and by drops,
// the wait window, removing and clearing rows with their focus rules, and
// rows dragged out of the grid.
#include <QAbstractButton>
#include <QAccessible>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUrl>
#include <QtTest>
#include <memory>

#include "Common/IniFile32.h"
#include "Common/TextRules.h"
#include "Common/UnitCommonLib.h"
#include "Common/UnitCustomProc.h"
#include "Engine/JobLoop.h"
#include "Engine/UnitConverting.h"
#include "MediaFixtures.h"
#include "ScriptedDialogs.h"
#include "Shell/PathBox.h"
#include "Shell/UnitConvert.h"
#include "Sources/InitFileForm.h"
#include "Sources/TimelineBar.h"
#include "SourcesWindow.h"
#include "WindowControls.h"

namespace {

// The exact warning text shown once for each file the probe cannot read;
// unreadableFilesWarnedOthersAdded compares every box against it.
const QString ReadingError = "Files reading error! Please check your files or install a new codec.";

// Builds a drop payload of local-file URLs in the order given. The caller owns the result: DropOn
// deletes it, and sameFileTwiceAndOtherLetterCase wraps it in a unique_ptr.
QMimeData* FileDrop(const QStringList& paths) {
    auto* drop = new QMimeData;
    QList<QUrl> urls;
    for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
    drop->setUrls(urls);
    return drop;
}

// Drags `data` onto `target` and drops it at its centre, as a file manager
// or the grid's own row drag would.
void DropOn(QWidget* target, QMimeData* data) {
    // Both events use the same point, the target's centre; a 200 by 100 viewport gives (100, 50).
    const QPoint centre(target->width() / 2, target->height() / 2);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    // The enter event goes first, in the order a real drag delivers them, so a handler that checks
    // the payload on enter sees it before the drop.
    QDragEnterEvent enter(centre, actions, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(centre, actions, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    // sendEvent delivers synchronously, so nothing still uses the payload once both calls return
    // and it can be freed here.
    delete data;
}

}  // namespace

// init gives each test a fresh window and a fresh set of scripted dialogs, so rows, selection and
// recorded dialog calls do not carry over between tests. The temporary media folder and the
// reference clip last for the whole run.
class SourceListTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void sameFileTwiceAndOtherLetterCase();
    void longPathsAreCutInTheMiddle();
    void acceptedExtensions();
    void unreadableFilesWarnedOthersAdded();
    void newRowCells();
    void dropsArriveWithWholeNames();
    void skippedTypesAreNamed();
    void openDialogAddsThroughTheWaitWindow();
    void cancelledDialogStillShowsTheWaitWindow();
    void waitWindowSpinner();
    void removeGivesFocusToTheRowAbove_data();
    void removeGivesFocusToTheRowAbove();
    void removingTheLastRowResetsTheTimeline_data();
    void removingTheLastRowResetsTheTimeline();
    void rowsDraggedOutOfTheGrid();
    void dragStartedWithTheMouse();
    void commandsHaveAccessibleNames();
    void convertButtonStartsTheJobLoop();

private:
    QString Media(const QString& name, double seconds = 3);

    // Holds every copied or generated file for the run. Names used by several tests, such as
    // good.mp4, are copied only once because of the exists check in Media.
    QTemporaryDir media_;
    QString clip_;
    std::unique_ptr<SourcesWindow> window_;
    std::unique_ptr<ScriptedDialogs> dialogs_;
};

void SourceListTest::initTestCase() {
    // Every Media path depends on this folder, so a failed creation stops the run here.
    QVERIFY(media_.isValid());
    clip_ = TestClip("list-3s.mp4", 3);
    QVERIFY(!clip_.isEmpty());
}

void SourceListTest::init() {
    window_ = std::make_unique<SourcesWindow>();
    dialogs_ = std::make_unique<ScriptedDialogs>();
}

void SourceListTest::cleanup() {
    // Reset in the reverse of the creation order used in init.
    dialogs_.reset();
    window_.reset();
}

// A copy of the 3-second clip (or a clip of other length) under this name.
QString SourceListTest::Media(const QString& name, double seconds) {
    const QString path = media_.filePath(name);
    // A second call with the same name returns the existing copy, so the name keeps the length it
    // was first given.
    if (QFile::exists(path)) return path;
    // Lengths other than 3 s get a generated clip named after the length; 0.6 gives
    // "list-0.6s.mp4".
    const QString source = seconds == 3 ? clip_ : TestClip(QString("list-%1s.mp4").arg(seconds), seconds);
    // A failed copy yields an empty string instead of a path.
    return QFile::copy(source, path) ? path : QString();
}

// A long path keeps its end in view: the file's or folder's own name. The
// whole path is the tooltip, and the text the encoder gets is unchanged.
void SourceListTest::longPathsAreCutInTheMiddle() {
    // The 60-character segment makes the path long enough that the box has to shorten it.
    // "/holidays" at the end lets the test check that the last name survives.
    const QString folder = "/home/user/Videos/" + QString(60, u'x') + "/holidays";
    const QString path = folder + "/summer-beach.avi";
    window_->AddRow(path, "00:00:05", "00:00:00", "00:00:05");
    auto* grid = MainControl<QTreeWidget>("dxTreeSourceFileInfo");
    // The grid leaves the shortening to Qt's middle elision at paint time, so the item text stays
    // the whole path.
    QCOMPARE(grid->textElideMode(), Qt::ElideMiddle);
    QCOMPARE(grid->topLevelItem(0)->text(TfrmMainForm::dxtrlSourceFileName), path);
    QCOMPARE(grid->topLevelItem(0)->toolTip(TfrmMainForm::dxtrlSourceFileName), path);

    auto* box = MainControl<TPathBox>("edtOutputFolder");
    box->setText(folder);
    QCOMPARE(box->text(), folder);
    QCOMPARE(box->toolTip(), folder);
    // ShownText is what the box paints; the stored text and the tooltip keep the full folder.
    const QString shown = box->ShownText();
    // U+2026 is the ellipsis character. The check requires it and both ends intact: the start as
    // far as "/ho" and the end "/holidays".
    QVERIFY2(shown.contains(QChar(0x2026)) && shown.endsWith("/holidays") && shown.startsWith("/ho"),
             qPrintable(shown));
}

void SourceListTest::sameFileTwiceAndOtherLetterCase() {
    const QString clip = Media("clip.mp4");
    // Duplicates within one call collapse into one row.
    SourceListPanel()->AddSourceFiles({clip, clip});
    QCOMPARE(window_->RowCount(), 1);
    // Dropping a file that is already listed adds nothing, and the final check shows it raises no
    // box either.
    SourceListPanel()->HandleDroppedFiles(std::unique_ptr<QMimeData>(FileDrop({clip})).get());
    QCOMPARE(window_->RowCount(), 1);
    // Another letter case is another file on this system.
    const QString upper = Media("CLIP.mp4");
    // The two names differ only in letter case, so the file system holds two files and the list
    // compares paths case-sensitively.
    SourceListPanel()->AddSourceFiles({upper});
    QCOMPARE(window_->RowCount(), 2);
    QCOMPARE(window_->Row(1).at(1), upper);
    QVERIFY(dialogs_->calls.isEmpty());
}

void SourceListTest::acceptedExtensions() {
    const QString avi = Media("CLIP.AVI");
    // The mixed-case extension shows that extensions match regardless of case.
    const QString swf = media_.filePath("movie.Swf");
    QVERIFY(QFile::copy(TestClip("list-2s.swf", 2), swf));
    const QString text = Media("clip.txt");
    // Only the last suffix counts, so "clip.mp4.txt" is taken as a text file.
    const QString doubled = Media("clip.mp4.txt");
    const QString bare = Media("clip");
    QVERIFY(QDir(media_.path()).mkdir("folder.avi"));
    // The dot in the folder name must not be read as this file's extension.
    const QString inDottedFolder = media_.filePath("folder.avi/clip");
    QVERIFY(QFile::copy(clip_, inDottedFolder));
    // Accepted files keep their input order: the avi row comes before the swf row.
    SourceListPanel()->AddSourceFiles({text, avi, doubled, bare, inDottedFolder, swf});
    QCOMPARE(window_->RowCount(), 2);
    QCOMPARE(window_->Row(0).at(1), avi);
    QCOMPARE(window_->Row(1).at(1), swf);
    // Column 3 holds the probed duration, 2 seconds for the Flash clip.
    QCOMPARE(window_->Row(1).at(3), QString("00:00:02"));
    // A direct AddSourceFiles call with unaccepted types shows no box, unlike drops and the open
    // dialog in skippedTypesAreNamed.
    QVERIFY(dialogs_->calls.isEmpty());  // skipped without a word
}

void SourceListTest::unreadableFilesWarnedOthersAdded() {
    // A clip shorter than a second is refused with the same reading warning as the garbage file,
    // which gives two boxes in all.
    const QString shortClip = Media("short.mp4", 0.6);
    const QString garbage = media_.filePath("garbage.avi");
    QFile file(garbage);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 8192 bytes of one repeated value give the file a video extension but nothing a decoder can
    // read.
    file.write(QByteArray(8192, '\x33'));
    file.close();
    const QString good = Media("good.mp4");
    // The good file is listed last and is still added after both failures. Each failure raises its
    // own box.
    SourceListPanel()->AddSourceFiles({shortClip, garbage, good});
    QCOMPARE(window_->RowCount(), 1);
    QCOMPARE(window_->Row(0).at(1), good);
    const auto boxes = dialogs_->callsOf(ScriptedDialogs::Kind::MessageBox);
    QCOMPARE(boxes.size(), 2);
    for (const auto& box : boxes) {
        QCOMPARE(box.text, ReadingError);
        QCOMPARE(box.kind, 1);
    }
}

void SourceListTest::newRowCells() {
    const QString clip = Media("cells.mp4");
    // An earlier row lasting 100 s and starting at 25 s. The selection is cleared before the add.
    window_->AddRow("/earlier/row.mp4", "00:01:40", "00:00:25", "00:01:15");
    window_->Select({});
    SourceListPanel()->AddSourceFiles({clip});
    const QString size = Text::FormatFileSize(QFileInfo(clip).size());
    // The new row starts checked, cuts the whole 3 seconds from 00:00:00, and repeats the duration
    // in the last column.
    QCOMPARE(window_->Row(1),
             QStringList({"True", clip, size, "00:00:03", "00:00:00", "00:00:03", "00:00:03"}));
    QCOMPARE(MainControl<QTreeWidget>("dxTreeSourceFileInfo")->topLevelItem(1)->checkState(0), Qt::Checked);
    // The first row of the list is selected and the timeline follows it.
    QVERIFY(MainControl<QTreeWidget>("dxTreeSourceFileInfo")->topLevelItem(0)->isSelected());
    QVERIFY(PreviewPanel()->TimelineReady());
    QCOMPARE(PreviewPanel()->TimelineDuration(), 100);
    // 56 is the left handle's width for a 25 s start in 100 s. The same row gives the same value
    // in removingTheLastRowResetsTheTimeline.
    QCOMPARE(MainControl<TTimelineBar>("pnlTimeline")->BeforeStartWidth(), 56);
}

void SourceListTest::dropsArriveWithWholeNames() {
    // A path far longer than 254 characters.
    QString folder = media_.path();
    // Three nested folders of 100 characters each, named with 'a', 'b' and 'c'.
    for (int i = 0; i < 3; ++i) {
        folder += "/" + QString(100, QChar('a' + i));
        QVERIFY(QDir().mkpath(folder));
    }
    // Blanks and a backslash in the name must pass through the URL form and reach the row
    // unchanged.
    const QString deep = folder + "/clip with blanks and \\ backslash.mp4";
    QVERIFY(QFile::copy(clip_, deep));
    QVERIFY(deep.size() > 300);
    // Dropped on the grid and on the window elsewhere.
    DropOn(MainControl<QTreeWidget>("dxTreeSourceFileInfo")->viewport(), FileDrop({deep}));
    QCOMPARE(window_->RowCount(), 1);
    QCOMPARE(window_->Row(0).at(1), deep);
    const QString second = Media("second.mp4");
    // This drop is on the main form rather than the grid. deep is already listed, so only second
    // becomes a new row.
    DropOn(FrmMainForm, FileDrop({second, deep}));
    QCOMPARE(window_->RowCount(), 2);
    QCOMPARE(window_->Row(1).at(1), second);
}

// Files of a type the list does not read are named after a drop, and after
// the open dialog, whose "All files" filter lets any file be picked.
void SourceListTest::skippedTypesAreNamed() {
    // film.flac holds real video, so it is refused by its extension alone, not by probing.
    const QString flac = Media("film.flac");
    const QString notes = media_.filePath("notes.txt");
    QVERIFY(QFile::copy(clip_, notes));
    const QString good = Media("good.mp4");
    // good.mp4 is added, and the other two are named in a single box in drop order.
    DropOn(MainControl<QTreeWidget>("dxTreeSourceFileInfo")->viewport(), FileDrop({flac, good, notes}));
    QCOMPARE(window_->RowCount(), 1);
    auto boxes = dialogs_->callsOf(ScriptedDialogs::Kind::MessageBox);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].kind, 1);
    QCOMPARE(boxes[0].text, QString("These files were not added:\n\nfilm.flac: not a type Movarin reads\n"
                                    "notes.txt: not a type Movarin reads"));

    // The scripted open dialog returns notes.txt as the user's one pick.
    dialogs_->openFilesAnswers = {{notes}};
    MainControl<QAbstractButton>("btnOpenFile")->click();
    boxes = dialogs_->callsOf(ScriptedDialogs::Kind::MessageBox);
    QCOMPARE(boxes.size(), 2);
    // The second box names only the file from this pick.
    QCOMPARE(boxes[1].text, QString("These files were not added:\n\nnotes.txt: not a type Movarin reads"));

    // A drop already in the list, or of readable files only, says nothing.
    DropOn(MainControl<QTreeWidget>("dxTreeSourceFileInfo")->viewport(), FileDrop({good}));
    QCOMPARE(dialogs_->callsOf(ScriptedDialogs::Kind::MessageBox).size(), 2);
}

void SourceListTest::openDialogAddsThroughTheWaitWindow() {
    const QString a = Media("a.mp4");
    const QString b = Media("b.avi");
    // Seeds the remembered start folder with a trailing slash, which the dialog must receive
    // unchanged.
    TIniFile32 settings(window_->app.filePath("Config/UserSettings.ini"));
    settings.WriteString("USRInfo", "InitDir", media_.path() + "/");
    // a is picked twice but gives one row, and b follows it in pick order.
    dialogs_->openFilesAnswers = {{a, b, a}};
    bool waitWindowShown = false;
    // The click does not return until loading ends, so the visibility check is queued 100 ms ahead
    // to run inside it while events are processed. The global pointer is checked before it is
    // used.
    QTimer::singleShot(100, [&] { waitWindowShown = FrmInitFileForm && FrmInitFileForm->isVisible(); });
    MainControl<QAbstractButton>("btnOpenFile")->click();
    QVERIFY(waitWindowShown);
    // By the time the click returns, the wait window has closed again.
    QVERIFY(!FrmInitFileForm->isVisible());
    QCOMPARE(window_->RowCount(), 2);
    QCOMPARE(window_->Row(0).at(1), a);
    QCOMPARE(window_->Row(1).at(1), b);

    const auto open = dialogs_->callsOf(ScriptedDialogs::Kind::OpenFiles);
    QCOMPARE(open.size(), 1);
    QCOMPARE(open[0].startFolder, media_.path() + "/");
    // The list is compared entry by entry, including the pattern repeated inside each label and
    // the final catch-all that lets any file be picked.
    const QStringList filters{
        "Supported Files (*.3gp *.avi *.asf *.flv *.swf *.mov *.wmv *.mp4 *.m4v *.mpeg *.mpg *.rm *.rmvb "
        "*.mkv *.webm *.ts *.mts *.m2ts *.ogv)",
        "3GP Files (*.3gp) (*.3gp)",
        "AVI Files (*.avi) (*.avi)",
        "ASF Files (*.asf) (*.asf)",
        "Flash Files (*.flv,swf) (*.flv *.swf)",
        "MOV Files (*.mov) (*.mov)",
        "WMV Files (*.wmv) (*.wmv)",
        "MP4 File (*.mp4,*.m4v) (*.mp4 *.m4v)",
        "MPEG Files (*.mpeg,*.mpg) (*.mpeg *.mpg)",
        "RM Files (*.rm,*.rmvb) (*.rm *.rmvb)",
        "Matroska Files (*.mkv) (*.mkv)",
        "WebM Files (*.webm) (*.webm)",
        "MPEG-TS Files (*.ts,*.mts,*.m2ts) (*.ts *.mts *.m2ts)",
        "Ogg Video Files (*.ogv) (*.ogv)",
        "All files (*)"};
    QCOMPARE(open[0].filters, filters);
    // Re-reading the settings after the pick shows the stored folder unchanged, since both files
    // sit in that same folder.
    QCOMPARE(
        TIniFile32(window_->app.filePath("Config/UserSettings.ini")).ReadString("USRInfo", "InitDir", ""),
        media_.path() + "/");
}

void SourceListTest::cancelledDialogStillShowsTheWaitWindow() {
    window_->AddRow("/one.mp4", "00:01:40", "00:00:25", "00:01:15");
    window_->AddRow("/two.mp4", "00:01:00", "00:00:00", "00:01:00");
    window_->Select({1});
    bool waitWindowShown = false;
    QTimer::singleShot(100, [&] { waitWindowShown = FrmInitFileForm && FrmInitFileForm->isVisible(); });
    // With no answer queued, the scripted open dialog returns as if it had been cancelled.
    MainControl<QAbstractButton>("btnOpenFile")->click();  // no answer queued: cancelled
    QVERIFY(waitWindowShown);
    QCOMPARE(window_->RowCount(), 2);
    // The first row joins the selection and the timeline is placed for the
    // last selected row.
    QVERIFY(MainControl<QTreeWidget>("dxTreeSourceFileInfo")->topLevelItem(0)->isSelected());
    QVERIFY(MainControl<QTreeWidget>("dxTreeSourceFileInfo")->topLevelItem(1)->isSelected());
    // 60 is the duration of row 1, the last selected row, not of the 100-second first row.
    QCOMPARE(PreviewPanel()->TimelineDuration(), 60);
    // Nothing was ever chosen, so no folder is remembered.
    QVERIFY(!QFile::exists(window_->app.filePath("Config/UserSettings.ini")));
}

void SourceListTest::waitWindowSpinner() {
    // Built on its own, outside the main window, to check its fixed size, text and timers.
    TFrmInitFileForm wait;
    QCOMPARE(wait.size(), QSize(273, 45));
    QCOMPARE(wait.lblInfo->text(), QString("Reading file information..."));
    QCOMPARE(wait.Timer1->interval(), 1000);
    QCOMPARE(wait.Timer2->interval(), 300);
    // The timers start only when the form is shown.
    QVERIFY(!wait.Timer1->isActive() && !wait.Timer2->isActive());
    // An empty file list gives the form no work, so it closes by itself soon after it is shown.
    wait.SetFileList({});
    wait.show();
    QVERIFY(wait.Timer1->isActive() && wait.Timer2->isActive());
    QStringList shown;
    // Each manual tick moves the spinner one step through four characters, so the fifth tick wraps
    // back to the first.
    for (int tick = 0; tick < 5; ++tick) {
        wait.Timer1Timer();
        shown << wait.lblInfo->text();
    }
    QCOMPARE(shown, QStringList({"Installing File...  /", "Installing File...  -", "Installing File...  \\",
                                 "Installing File...  |", "Installing File...  /"}));
    // QTRY_VERIFY runs the event loop until the form closes; both timers have stopped by then.
    QTRY_VERIFY(!wait.isVisible());  // closed itself after the work
    QVERIFY(!wait.Timer1->isActive() && !wait.Timer2->isActive());
}

void SourceListTest::removeGivesFocusToTheRowAbove_data() {
    // The rows are "/0" to "/3".
    QTest::addColumn<QList<int>>("selected");  // the first is focused
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QString>("focused");  // empty: no row
    // Removing row 2 moves focus to row 1, directly above it.
    QTest::newRow("focused row") << QList<int>{2} << QStringList{"/0", "/1", "/3"} << "/1";
    // The first row has nothing above it, so afterwards no row has focus or selection.
    QTest::newRow("first row") << QList<int>{0} << QStringList{"/1", "/2", "/3"} << "";
    // The row above the focused one is removed as well, and no row further up takes focus.
    QTest::newRow("row above removed too") << QList<int>{2, 1} << QStringList{"/0", "/3"} << "";
    // Row 3 is focused; the row above it, "/2", survives and takes focus even though row 0 was
    // removed too.
    QTest::newRow("several rows") << QList<int>{3, 0} << QStringList{"/1", "/2"} << "/2";
}

void SourceListTest::removeGivesFocusToTheRowAbove() {
    QFETCH(QList<int>, selected);
    QFETCH(QStringList, left);
    QFETCH(QString, focused);
    for (int i = 0; i < 4; ++i) window_->AddRow(QString("/%1").arg(i), "00:01:00", "00:00:00", "00:01:00");
    window_->Select(selected);
    MainControl<QAbstractButton>("btnRemoveFile")->click();
    QStringList paths;
    for (int i = 0; i < window_->RowCount(); ++i) paths << window_->Row(i).at(1);
    QCOMPARE(paths, left);
    QTreeWidget* grid = MainControl<QTreeWidget>("dxTreeSourceFileInfo");
    // currentItem may be null; the data uses an empty string for no focus. Column 1 holds the
    // path.
    QCOMPARE(grid->currentItem() ? grid->currentItem()->text(1) : QString(), focused);
    // The focused row is also the only selected one; with no focus, nothing is selected.
    QCOMPARE(grid->selectedItems().size(), focused.isEmpty() ? 0 : 1);
}

void SourceListTest::removingTheLastRowResetsTheTimeline_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("Remove") << "remove";
    QTest::newRow("Delete key") << "delete";
    QTest::newRow("Clear") << "clear";
}

void SourceListTest::removingTheLastRowResetsTheTimeline() {
    QFETCH(QString, command);
    window_->AddRow("/only.mp4", "00:01:40", "00:00:25", "00:01:15");
    window_->Select({0});
    SourceListPanel()->SelectSourceRow();
    // With the row selected, the left handle reflects its 25 s start.
    QCOMPARE(MainControl<TTimelineBar>("pnlTimeline")->BeforeStartWidth(), 56);
    // The third command sends the Delete key to the grid widget itself.
    if (command == "remove")
        MainControl<QAbstractButton>("btnRemoveFile")->click();
    else if (command == "clear")
        MainControl<QAbstractButton>("btnClearFile")->click();
    else
        QTest::keyClick(MainControl<QTreeWidget>("dxTreeSourceFileInfo"), Qt::Key_Delete);
    QCOMPARE(window_->RowCount(), 0);
    // A width of 2 on both sides is where the handles rest for an empty list.
    QCOMPARE(MainControl<TTimelineBar>("pnlTimeline")->BeforeStartWidth(), 2);
    QCOMPARE(MainControl<TTimelineBar>("pnlTimeline")->AfterEndWidth(), 2);
}

void SourceListTest::rowsDraggedOutOfTheGrid() {
    for (int i = 0; i < 3; ++i) window_->AddRow(QString("/%1").arg(i), "00:01:00", "00:00:00", "00:01:00");
    QTreeWidget* grid = MainControl<QTreeWidget>("dxTreeSourceFileInfo");
    window_->Select({1, 2});
    // Dropped back onto the grid: nothing; a drop of rows there adds nothing either.
    auto* rows = new QMimeData;
    // Rows travel as a custom MIME type that lists paths one per line. Dropped on the grid, this
    // payload must not be read as a file drop.
    rows->setData("application/x-movarin-source-rows", "/1\n/2");
    DropOn(grid->viewport(), rows);
    // The grid as end target means the rows landed back on it, so they stay.
    SourceListPanel()->dxTreeSourceFileInfoEndDrag(grid->viewport());
    QCOMPARE(window_->RowCount(), 3);
    // Dropped on another control, or where nothing takes it: removed.
    SourceListPanel()->dxTreeSourceFileInfoEndDrag(MainControl<QAbstractButton>("btnConvert"));
    QCOMPARE(window_->RowCount(), 1);
    window_->Select({0});
    // A null target, where no widget took the drop, removes the rows too.
    SourceListPanel()->dxTreeSourceFileInfoEndDrag(nullptr);
    QCOMPARE(window_->RowCount(), 0);
}

void SourceListTest::dragStartedWithTheMouse() {
    for (int i = 0; i < 3; ++i) window_->AddRow(QString("/%1").arg(i), "00:01:00", "00:00:00", "00:01:00");
    QTreeWidget* grid = MainControl<QTreeWidget>("dxTreeSourceFileInfo");
    const QPoint row = grid->visualItemRect(grid->topLevelItem(2)).center();
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, row);
    // Released far outside the window, over nothing that takes a drop.
    QTimer::singleShot(50, [] { QTest::mouseRelease(FrmMainForm, Qt::LeftButton, {}, QPoint(3000, 3000)); });
    // Moving 40 pixels down is well past the usual drag threshold, so it starts a drag of the
    // pressed row.
    QTest::mouseMove(grid->viewport(), row + QPoint(0, 40));
    // Only "/2" was dragged, so "/0" and "/1" remain in order.
    QCOMPARE(window_->RowCount(), 2);
    QCOMPARE(window_->Row(1).at(1), QString("/1"));
}

void SourceListTest::commandsHaveAccessibleNames() {
    const QList<std::pair<QAbstractButton*, QString>> buttons{
        {MainControl<QAbstractButton>("btnOpenFile"), "Add files"},
        {MainControl<QAbstractButton>("btnRemoveFile"), "Remove files"},
        {MainControl<QAbstractButton>("btnClearFile"), "Clear list"},
        {MainControl<QAbstractButton>("btnConvert"), "Convert"},
        {MainControl<QAbstractButton>("btnPlay"), "Play"},
        {MainControl<QAbstractButton>("btnPause"), "Pause"},
        {MainControl<QAbstractButton>("btnStop"), "Stop"}};
    for (const auto& [button, name] : buttons) {
        QCOMPARE(button->accessibleName(), name);
        // findChild confirms that the object name leads from the main form to this very button.
        QCOMPARE(FrmMainForm->findChild<QAbstractButton*>(button->objectName()), button);
    }
    // The tick column's header is a picture; a screen reader still hears a name.
    QAccessibleInterface* list =
        QAccessible::queryAccessibleInterface(MainControl<QTreeWidget>("dxTreeSourceFileInfo"));
    // child(0) of the tree's accessible interface is the first header cell.
    QVERIFY(list && list->child(0));
    QCOMPARE(list->child(0)->role(), QAccessible::ColumnHeader);
    QCOMPARE(list->child(0)->text(QAccessible::Name), QString("Convert"));
    QCOMPARE(list->child(1)->text(QAccessible::Name), QString("File Name"));
}

void SourceListTest::convertButtonStartsTheJobLoop() {
    // The job loop hides its progress dialog at the end, even of an empty list.
    std::unique_ptr<TfrmConverting> progress;
    if (!frmConverting) {
        progress = std::make_unique<TfrmConverting>();
        frmConverting = progress.get();
    }
    // Declared after progress, so it is destroyed first: the global pointer is cleared on every
    // exit, including a failed check, before the form it points to is deleted.
    const auto forget = qScopeGuard([&] {
        if (progress) frmConverting = nullptr;
    });
    MainControl<QAbstractButton>("btnConvert")->click();  // an empty list: the job loop only warns
    // Batch exists even for an empty list, and it has done no files.
    QVERIFY(FrmMainForm->Batch());
    QCOMPARE(FrmMainForm->Batch()->FilesDone(), 0);
    const auto boxes = dialogs_->callsOf(ScriptedDialogs::Kind::MessageBox);
    // The only box is the empty-list warning.
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, QString("Please add media files you want to convert into the list."));
}

// QTEST_MAIN supplies main and creates the application object the widgets need.
QTEST_MAIN(SourceListTest)
#include "tst_sourceList.moc"
