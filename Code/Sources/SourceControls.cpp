// Builds the main window's source list commands, preview and timeline, and
// wires them and the grid's keys, clicks, drags and drops to their handlers.
#include "Common/ErrorBox.h"
#include "Platform/PreviewPlayer.h"
#include "Shell/UnitConvert.h"
#include "Sources/OpenSourceDialog.h"
#include "Sources/PreviewArea.h"
#include "Sources/SourceGridDelegate.h"
#include "Sources/SourceRows.h"
#include "Sources/TimelineBar.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDrag>
#include <QDragEnterEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Rows dragged out of the list carry only this private type: a file manager
// must never take them for files to copy or move.
const QString RowsMimeType = QStringLiteral("application/x-movarin-source-rows");

enum class PlayerSign { Play, Pause, Stop };

// Draws the sign on a transparent 16 by 16 pixmap in one colour, so no image file is needed. Play
// is a right-pointing triangle from x 4 to 14. Pause is two bars 4 wide with a 2-pixel gap between
// x 7 and 9. Stop is a 10 by 10 square inset 3 pixels on every side.
QIcon PlayerIcon(PlayerSign sign) {
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // Antialiasing smooths the triangle's slanted edges; the rectangles already lie on whole
    // pixels.
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour(109, 177, 42);
    switch (sign) {
        case PlayerSign::Play: {
            QPainterPath play;
            play.moveTo(4, 2);
            play.lineTo(14, 8);
            play.lineTo(4, 14);
            play.closeSubpath();
            painter.fillPath(play, colour);
            break;
        }
        case PlayerSign::Pause:
            painter.fillRect(QRectF(3, 2, 4, 12), colour);
            painter.fillRect(QRectF(9, 2, 4, 12), colour);
            break;
        case PlayerSign::Stop:
            painter.fillRect(QRectF(3, 3, 10, 10), colour);
            break;
    }
    return QIcon(picture);
}

// Makes a button of the given kind, owned by the parent, with its object name, accessible name,
// tooltip and fixed size. The caller sets the icon or text afterwards. The hint only becomes the
// tooltip; no shortcut is bound here.
template <typename Button>
Button* CommandButton(QWidget* parent, const QString& objectName, const QString& accessibleName,
                      const QString& hint, QSize size) {
    auto* button = new Button(parent);
    button->setObjectName(objectName);
    button->setAccessibleName(accessibleName);
    button->setToolTip(hint);
    button->setFixedSize(size);
    return button;
}

// Keys, clicks and drags on the grid, and files dropped on the grid or the
// window, handed to the window's handlers.
class SourceGridEvents : public QObject {
public:
    // The filter watches three objects. The grid gives it keys; the viewport gives it mouse and
    // drag events, which a scroll area delivers there rather than to the grid. The window gives it
    // files dropped anywhere else. Parented to the window, the filter is destroyed with it.
    explicit SourceGridEvents(TFrmMainForm* form)
        : QObject(form), form_(form), grid_(form->dxTreeSourceFileInfo), viewport_(grid_->viewport()) {
        grid_->installEventFilter(this);
        viewport_->installEventFilter(this);
        form_->installEventFilter(this);
    }

protected:
    // Compares addresses only: while the window is being destroyed, events
    // still pass through here and none of its parts may be touched.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == grid_) return GridEvent(event);
        if (watched == viewport_) return ViewportEvent(event);
        if (watched == form_) return WindowEvent(event);
        // Events of any other object pass on untouched.
        return false;
    }

private:
    bool GridEvent(QEvent* event) {
        if (event->type() == QEvent::KeyPress)
            form_->dxTreeSourceFileInfoKeyDown(static_cast<QKeyEvent*>(event)->key());
        else if (event->type() == QEvent::KeyRelease)
            form_->dxTreeSourceFileInfoKeyUp();
        // Returning false lets every key still reach the grid, so navigation and editing keep
        // working.
        return false;
    }

    bool ViewportEvent(QEvent* event) {
        switch (event->type()) {
            case QEvent::MouseButtonPress: {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                // A drag of rows is armed only by a left press that lands on a row; a press on
                // empty space never starts one.
                pressedOnRow_ =
                    mouse->button() == Qt::LeftButton && grid_->itemAt(mouse->position().toPoint());
                pressPosition_ = mouse->position().toPoint();
                // Returning false lets the view still select the row under the press.
                return false;
            }
            case QEvent::MouseButtonRelease:
                // Every release, of any button, disarms a pending drag and runs the click action.
                // The view still sees the release afterwards.
                pressedOnRow_ = false;
                form_->actDxTreeListOnClickExecute();
                return false;
            case QEvent::MouseMove: {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                // Moves count only while a drag is armed and the left button is still held.
                if (!pressedOnRow_ || !(mouse->buttons() & Qt::LeftButton)) return false;
                // Below the platform's drag distance, measured as a Manhattan length, the gesture
                // is still a click. For example, moving 3 right and 2 down gives 5, which starts a
                // drag only if that distance is 5 or less.
                if ((mouse->position().toPoint() - pressPosition_).manhattanLength() <
                    QApplication::startDragDistance())
                    return false;
                // Disarming first keeps the moves that follow the drag from starting another one.
                // Returning true keeps the view from starting its own drag, which setDragEnabled
                // would allow.
                pressedOnRow_ = false;
                DragRowsOut();
                return true;
            }
            case QEvent::DragEnter:
            case QEvent::DragMove:
                // Anything may be dragged over the list.
                static_cast<QDropEvent*>(event)->acceptProposedAction();
                return true;
            case QEvent::Drop: {
                auto* drop = static_cast<QDropEvent*>(event);
                // Row drops are accepted too, though nothing changes, so a drag ending on its own
                // list reports a target.
                drop->acceptProposedAction();
                // Rows dropped back where they came from stay as they are.
                if (!drop->mimeData()->hasFormat(RowsMimeType)) form_->HandleDroppedFiles(drop->mimeData());
                return true;
            }
            default:
                return false;
        }
    }

    bool WindowEvent(QEvent* event) {
        // Only drags carrying URLs are accepted on the window. The return value tells Qt whether
        // the event is consumed; anything else falls through to the window's own handling.
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            auto* drag = static_cast<QDropEvent*>(event);
            if (drag->mimeData()->hasUrls()) drag->acceptProposedAction();
            return drag->mimeData()->hasUrls();
        }
        if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            if (!drop->mimeData()->hasUrls()) return false;
            drop->acceptProposedAction();
            form_->HandleDroppedFiles(drop->mimeData());
            return true;
        }
        return false;
    }

    // Carries the selected rows' file names in list order, one per line in UTF-8, under the
    // private type. With no row selected nothing is dragged.
    void DragRowsOut() {
        const QList<QTreeWidgetItem*> rows = SelectedRowsInListOrder(grid_);
        if (rows.isEmpty()) return;
        QStringList paths;
        for (const QTreeWidgetItem* row : rows) paths << row->text(TFrmMainForm::dxtrlSourceFileName);
        auto* data = new QMimeData;
        data->setData(RowsMimeType, paths.join(QLatin1Char('\n')).toUtf8());
        // Qt deletes the drag itself once it is over.
        auto* drag = new QDrag(grid_);
        drag->setMimeData(data);
        // exec blocks until the drag ends, offering only a move.
        drag->exec(Qt::MoveAction);
        // The target is the widget the rows were dropped on, and null when they left the
        // application. The window's end-drag handler decides from it what happens to the rows.
        const QObject* target = drag->target();
        form_->dxTreeSourceFileInfoEndDrag(target);
    }

    TFrmMainForm* form_;
    QTreeWidget* grid_;
    QWidget* viewport_;
    // Armed by a left press on a row; cleared on any release or once the drag starts.
    bool pressedOnRow_ = false;
    // In viewport coordinates, the same ones the move events use.
    QPoint pressPosition_;
};

}  // namespace

void TFrmMainForm::CreateSourceControls() {
    // The player is made first because the video window and the track bar are built on it.
    FilterGraph = new PreviewPlayer(this);
    FilterGraph->setObjectName("FilterGraph");
    auto* video = new PreviewVideoWindow(FilterGraph, this);
    DSVideoWindowEx1 = video;
    // The logo panel is the video window's own, not a separate widget.
    panLogo = video->panLogo;
    dstrckbrMainform = new PreviewTrackBar(FilterGraph, this);
    // The play-state bar starts hidden and without text, and is placed in neither layout below.
    pbPlayState = new QProgressBar(this);
    pbPlayState->setObjectName("pbPlayState");
    pbPlayState->setTextVisible(false);
    pbPlayState->hide();

    // The clock starts at zero, white on black in a fixed 72 by 17 box with a 14-pixel font.
    pnlCurTime = new QLabel("00:00:00", this);
    pnlCurTime->setObjectName("pnlCurTime");
    pnlCurTime->setAccessibleName("Playing position");
    pnlCurTime->setFixedSize(72, 17);
    pnlCurTime->setAlignment(Qt::AlignCenter);
    pnlCurTime->setStyleSheet("background: black; color: white;");
    QFont clockFont = pnlCurTime->font();
    clockFont.setPixelSize(14);
    pnlCurTime->setFont(clockFont);

    Panel1 = new TimelineBar(this);
    dlgOpenSourceFile = new TOpenSourceDialog(this);

    // The three player buttons are 20 by 20; the list commands are 100 by 25, and Convert is
    // taller at 35.
    const QSize playerButton(20, 20);
    auto* play = CommandButton<QToolButton>(this, "btnPlay", "Play", "Ctrl + P", playerButton);
    play->setIcon(PlayerIcon(PlayerSign::Play));
    auto* pause = CommandButton<QToolButton>(this, "btnPause", "Pause", "Ctrl + U", playerButton);
    pause->setIcon(PlayerIcon(PlayerSign::Pause));
    auto* stop = CommandButton<QToolButton>(this, "btnStop", "Stop", "Ctrl + T", playerButton);
    stop->setIcon(PlayerIcon(PlayerSign::Stop));
    btnPlay = play;
    btnPause = pause;
    btnStop = stop;
    btnOpenFile = CommandButton<QPushButton>(this, "btnOpenFile", "Add files", "Ctrl + O", {100, 25});
    btnOpenFile->setText("Add Files");
    btnRemoveFile = CommandButton<QPushButton>(this, "btnRemoveFile", "Remove files", "Ctrl + R", {100, 25});
    btnRemoveFile->setText("Remove");
    btnClearFile = CommandButton<QPushButton>(this, "btnClearFile", "Clear list", "Ctrl + L", {100, 25});
    btnClearFile->setText("Clear");
    btnConvert = CommandButton<QPushButton>(this, "btnConvert", "Convert", "Ctrl + S", {100, 35});
    btnConvert->setText("Convert");

    ConnectCommand(btnOpenFile, &QAbstractButton::clicked, this, &TFrmMainForm::btnOpenFileClick);
    ConnectCommand(btnRemoveFile, &QAbstractButton::clicked, this, &TFrmMainForm::btnRemoveFileClick);
    ConnectCommand(btnClearFile, &QAbstractButton::clicked, this, &TFrmMainForm::btnClearFileClick);
    ConnectCommand(btnConvert, &QAbstractButton::clicked, this, &TFrmMainForm::btnConvertClick);
    ConnectCommand(btnPlay, &QAbstractButton::clicked, this, &TFrmMainForm::btnPlayClick);
    ConnectCommand(btnPause, &QAbstractButton::clicked, this, &TFrmMainForm::btnPauseClick);
    ConnectCommand(btnStop, &QAbstractButton::clicked, this, &TFrmMainForm::btnStopClick);
    // Timeline inputs go to the window as well: the track bar's tick, each handle's move, the
    // press on each of the three images and the paint timer.
    ConnectCommand(dstrckbrMainform, &PreviewTrackBar::Tick, this, &TFrmMainForm::dstrckbrMainformTimer);
    ConnectCommand(Panel1->Splitter1, &TimelineHandle::Moved, this, &TFrmMainForm::SetStartTimeAndPlay);
    ConnectCommand(Panel1->Splitter2, &TimelineHandle::Moved, this, &TFrmMainForm::Splitter2Moved);
    ConnectCommand(Panel1->Panel2, &TimelineImage::Pressed, this, &TFrmMainForm::Panel2MouseDown);
    ConnectCommand(Panel1->Panel3, &TimelineImage::Pressed, this, &TFrmMainForm::Panel3MouseDown);
    ConnectCommand(Panel1->Panel4, &TimelineImage::Pressed, this, &TFrmMainForm::Panel4MouseDown);
    ConnectCommand(Panel1->tmrPaintSP, &QTimer::timeout, this, &TFrmMainForm::tmrPaintSPTimer);

    QTreeWidget* grid = dxTreeSourceFileInfo;
    // The delegate learns which columns hold the check box and the two times; it opens editors
    // only in the time columns.
    auto* cells =
        new SourceGridDelegate(dxtrlchkCheckStatus, dxtrlSourceFileStartTime, dxtrlSourceFileEndTime, grid);
    grid->setItemDelegate(cells);
    // Typed times are checked once the editor has closed.
    ConnectCommand(cells, &SourceGridDelegate::Edited, this, &TFrmMainForm::dxTreeSourceFileInfoEdited,
                   Qt::QueuedConnection);
    // With CurrentChanged, moving onto a Start or End cell opens its editor at once. Moving onto
    // other cells opens nothing, because the delegate gives them no editor.
    grid->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
                          QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    // Pressing on a selected row keeps the selection, so several rows can be dragged.
    grid->setDragEnabled(true);
    // Without this the viewport would never receive the drag events the filter handles.
    grid->viewport()->setAcceptDrops(true);
    QPalette colours = grid->palette();
    // The inactive highlight colours are copied from the active ones, so the selection looks the
    // same after the grid loses focus.
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
    grid->setPalette(colours);
    // The window itself takes dropped files once its first showing has
    // registered it as a drop target.
    new SourceGridEvents(this);

    // Called last, once every control it lays out exists.
    PlaceSourceControls();
}

// Puts the preview column beside the option settings and the list commands
// beside the grid, within the window's present layout.
void TFrmMainForm::PlaceSourceControls() {
    auto* player = new QHBoxLayout;
    player->setSpacing(4);
    player->addWidget(btnPlay);
    player->addWidget(btnPause);
    player->addWidget(btnStop);
    // The stretch pushes the clock to the row's right end.
    player->addStretch(1);
    player->addWidget(pnlCurTime);
    auto* preview = new QVBoxLayout;
    preview->setSpacing(4);
    preview->addWidget(DSVideoWindowEx1);
    preview->addWidget(Panel1);
    preview->addLayout(player);
    // The trailing stretch takes any spare height below the player row.
    preview->addStretch(1);

    auto* commands = new QVBoxLayout;
    for (QAbstractButton* button : {btnOpenFile, btnRemoveFile, btnClearFile, btnConvert})
        commands->addWidget(button);
    commands->addStretch(1);

    auto* window = qobject_cast<QBoxLayout*>(layout());
    // Without a box layout on the window, none of these controls is placed.
    if (!window) return;
    for (int i = 0; i < window->count(); ++i) {
        // The first nested layout is taken as the settings. It is replaced at the same index by a
        // row with the preview on the left and the settings taking the spare width.
        if (QLayout* settings = window->itemAt(i)->layout()) {
            window->takeAt(i);
            auto* top = new QHBoxLayout;
            top->addLayout(preview);
            top->addLayout(settings, 1);
            window->insertLayout(i, top);
            break;
        }
    }
    // The grid is looked up only after the insert, so the index reflects the new row. If the grid
    // is not directly in the window's layout, the commands stay unplaced.
    const int gridAt = window->indexOf(dxTreeSourceFileInfo);
    if (gridAt < 0) return;
    delete window->takeAt(gridAt);  // the grid moves into the new row
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(dxTreeSourceFileInfo, 1);
    bottom->addLayout(commands);
    // Stretch 1 lets the grid's row take the window's spare height.
    window->insertLayout(gridAt, bottom, 1);
}
