#include "Sources/SourceListPanel.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTreeWidget>
#include <QUrl>

#include "Common/Controls.h"
#include "Common/FileNames.h"
#include "Common/TextRules.h"
#include "Platform/ArtPictures.h"
#include "Platform/ErrorBox.h"
#include "Platform/PictureButton.h"
#include "Sources/InitFileForm.h"
#include "Sources/OpenSourceDialog.h"
#include "Sources/SourceGridDelegate.h"
#include "Sources/SourceRows.h"
#include "Sources/TimelineMath.h"

using SourceGrid::CheckedText;
using SourceGrid::UncheckedText;

namespace {

// Rows dragged out of the list carry only this private type: a file manager
// must never take them for files to copy or move.
const QString RowsMimeType = QStringLiteral("application/x-movarin-source-rows");

// Keys, clicks and drags on the grid, and files dropped on it, handed to the
// panel's handlers.
class TSourceGridEvents : public QObject {
public:
    TSourceGridEvents(TSourceListPanel* panel, QTreeWidget* grid)
        : QObject(panel), panel(panel), grid(grid), viewport(grid->viewport()) {
        grid->installEventFilter(this);
        viewport->installEventFilter(this);
    }

protected:
    // Compares addresses only: while the window is being destroyed, events
    // still pass through here and none of its parts may be touched.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == grid) return GridEvent(event);
        if (watched == viewport) return ViewportEvent(event);
        return false;
    }

private:
    bool GridEvent(QEvent* event) {
        if (event->type() == QEvent::KeyPress) {
            const auto* press = static_cast<QKeyEvent*>(event);
            const int key = press->key();
            panel->dxTreeSourceFileInfoKeyDown(key);
            if (key == Qt::Key_Space) {
                if (press->modifiers() == Qt::NoModifier) return TickCurrentRow(event);
                // Ctrl+Space selects, also where the tick cell has the keyboard.
                if (QTreeWidgetItem* row = grid->currentItem();
                    row && grid->currentColumn() == SourceGrid::dxtrlchkCheckStatus)
                    grid->setCurrentItem(row, SourceGrid::dxtrlSourceFileName, QItemSelectionModel::NoUpdate);
            }
            return (key == Qt::Key_F2 || key == Qt::Key_Return || key == Qt::Key_Enter) && EditStartTime();
        }
        if (event->type() == QEvent::KeyRelease) panel->dxTreeSourceFileInfoKeyUp();
        return false;
    }

    bool ViewportEvent(QEvent* event) {
        switch (event->type()) {
            case QEvent::MouseButtonPress: {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                pressedOnRow = mouse->button() == Qt::LeftButton && grid->itemAt(mouse->position().toPoint());
                pressPosition = mouse->position().toPoint();
                return false;
            }
            case QEvent::MouseButtonRelease:
                pressedOnRow = false;
                panel->actDxTreeListOnClickExecute();
                return false;
            case QEvent::MouseMove: {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                if (!pressedOnRow || !(mouse->buttons() & Qt::LeftButton)) return false;
                if ((mouse->position().toPoint() - pressPosition).manhattanLength() <
                    QApplication::startDragDistance())
                    return false;
                pressedOnRow = false;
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
                drop->acceptProposedAction();
                // Rows dropped back where they came from stay as they are.
                if (!drop->mimeData()->hasFormat(RowsMimeType)) panel->HandleDroppedFiles(drop->mimeData());
                return true;
            }
            default:
                return false;
        }
    }

    // F2 and Enter edit the Start Time of the row with the keyboard; false
    // when there is none, or when the key comes from an editor (Enter keeps
    // a time and reaches the list after it, unused).
    bool EditStartTime() {
        QTreeWidgetItem* row = grid->currentItem();
        if (!row || QApplication::focusWidget() != grid) return false;
        grid->setCurrentItem(row, SourceGrid::dxtrlSourceFileStartTime, QItemSelectionModel::NoUpdate);
        // Moving there opens the editor where the list edits on moving.
        if (!grid->indexWidget(grid->currentIndex()))
            grid->editItem(row, SourceGrid::dxtrlSourceFileStartTime);
        return true;
    }

    // Space ticks or unticks the row with the keyboard, whichever of its cells
    // has it, the way a click on its box does; false when there is none.
    bool TickCurrentRow(QEvent* press) {
        QTreeWidgetItem* row = grid->currentItem();
        if (!row || QApplication::focusWidget() != grid) return false;
        const QModelIndex tick =
            grid->model()->index(grid->indexOfTopLevelItem(row), SourceGrid::dxtrlchkCheckStatus);
        QStyleOptionViewItem cell;
        cell.initFrom(grid);
        return grid->itemDelegate()->editorEvent(press, grid->model(), cell, tick);
    }

    void DragRowsOut() {
        const QList<QTreeWidgetItem*> rows = panel->SelectedRows();
        if (rows.isEmpty()) return;
        QStringList paths;
        for (const QTreeWidgetItem* row : rows) paths << row->text(SourceGrid::dxtrlSourceFileName);
        auto* data = new QMimeData;
        data->setData(RowsMimeType, paths.join(QLatin1Char('\n')).toUtf8());
        // Qt deletes the drag itself once it is over.
        auto* drag = new QDrag(grid);
        drag->setMimeData(data);
        drag->exec(Qt::MoveAction);
        const QObject* target = drag->target();
        panel->dxTreeSourceFileInfoEndDrag(target);
    }

    TSourceListPanel* panel;
    QTreeWidget* grid;
    QWidget* viewport;
    bool pressedOnRow = false;
    QPoint pressPosition;
};

}  // namespace

TSourceListPanel::TSourceListPanel(QWidget* parent) : QWidget(parent) {
    dxTreeSourceFileInfo = new QTreeWidget(this);
    dxTreeSourceFileInfo->setObjectName("dxTreeSourceFileInfo");
    dxTreeSourceFileInfo->setAccessibleName(tr("Source files"));
    dxTreeSourceFileInfo->setColumnCount(SourceGrid::ColumnCount);
    dxTreeSourceFileInfo->setHeaderLabels({QString(), tr("File Name"), tr("File Size"), tr("Duration"),
                                           tr("Start Time"), tr("End Time"), tr("Cut Time")});
    // Each header carries its picture; the check column's shows no caption.
    const char* const headerPictures[SourceGrid::ColumnCount] = {
        "HeaderCheck",     "HeaderFileName", "HeaderFileSize", "HeaderDuration",
        "HeaderStartTime", "HeaderEndTime",  "HeaderCutTime"};
    for (int column = 0; column < SourceGrid::ColumnCount; ++column)
        dxTreeSourceFileInfo->headerItem()->setIcon(column,
                                                    QIcon(ArtPixmap(headerPictures[column], QSize(16, 16))));
    // Its ticks say which files convert: a screen reader reads that name for it.
    dxTreeSourceFileInfo->headerItem()->setData(dxtrlchkCheckStatus, Qt::AccessibleTextRole, tr("Convert"));
    dxTreeSourceFileInfo->setRootIsDecorated(false);
    dxTreeSourceFileInfo->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A long path is cut in the middle, so the file's own name stays in view.
    dxTreeSourceFileInfo->setTextElideMode(Qt::ElideMiddle);
    QHeaderView* header = dxTreeSourceFileInfo->header();
    header->setSectionsMovable(false);
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(24);
    header->resizeSection(dxtrlchkCheckStatus, 24);
    for (int column = dxtrlSourceFileSize; column <= dxtrlstclConvertDuration; ++column)
        header->resizeSection(column, 72);
    header->setSectionResizeMode(dxtrlSourceFileName, QHeaderView::Stretch);
    FitLettering(header);
    connect(dxTreeSourceFileInfo->model(), &QAbstractItemModel::dataChanged, this,
            &TSourceListPanel::SyncCheckColumn);
    connect(dxTreeSourceFileInfo->model(), &QAbstractItemModel::rowsInserted, this,
            &TSourceListPanel::SyncInsertedRows);
    connect(dxTreeSourceFileInfo->model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
                    ShowWholePath(dxTreeSourceFileInfo->topLevelItem(row));
            });

    // The grid and its commands beside it, placed from the panel's top left
    // corner.
    // At its least size; the window makes it larger with itself, and the
    // list takes what it gains.
    setMinimumSize(648, 128);
    resize(minimumSize());
    dxTreeSourceFileInfo->setGeometry(0, 0, 539, 127);
    dlgOpenSourceFile = new TOpenSourceDialog(this);
    btnOpenFile =
        PictureCommand(this, "btnOpenFile", "OpenFile", tr("Add files"), {548, 0, 100, 25}, "Ctrl + O");
    btnRemoveFile = PictureCommand(this, "btnRemoveFile", "RemoveFile", tr("Remove files"),
                                   {548, 31, 100, 25}, "Ctrl + R");
    btnClearFile =
        PictureCommand(this, "btnClearFile", "ClearFile", tr("Clear list"), {548, 62, 100, 25}, "Ctrl + L");
    // Their captions, shorter than the names a screen reader speaks.
    btnOpenFile->setText(tr("Add Files"));
    btnRemoveFile->setText(tr("Remove"));
    btnClearFile->setText(tr("Clear"));
    ConnectCommand(btnOpenFile, &QAbstractButton::clicked, this, &TSourceListPanel::btnOpenFileClick);
    ConnectCommand(btnRemoveFile, &QAbstractButton::clicked, this, &TSourceListPanel::btnRemoveFileClick);
    ConnectCommand(btnClearFile, &QAbstractButton::clicked, this, &TSourceListPanel::btnClearFileClick);

    QTreeWidget* grid = dxTreeSourceFileInfo;
    auto* cells =
        new TSourceGridDelegate(dxtrlchkCheckStatus, dxtrlSourceFileStartTime, dxtrlSourceFileEndTime, grid);
    grid->setItemDelegate(cells);
    // Typed times are checked once the editor has closed.
    ConnectCommand(cells, &TSourceGridDelegate::Edited, this, &TSourceListPanel::dxTreeSourceFileInfoEdited,
                   Qt::QueuedConnection);
    grid->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
                          QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    // Pressing on a selected row keeps the selection, so several rows can be dragged.
    grid->setDragEnabled(true);
    grid->viewport()->setAcceptDrops(true);
    QPalette colours = grid->palette();
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
    grid->setPalette(colours);
    new TSourceGridEvents(this, grid);
}

// The list fills the panel but for the commands' column, which keeps to the
// right edge.
void TSourceListPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int commandsLeft = width() - btnOpenFile->width();
    dxTreeSourceFileInfo->setGeometry(0, 0, commandsLeft - 9, height() - 1);
    for (QAbstractButton* command : {btnOpenFile, btnRemoveFile, btnClearFile})
        command->move(commandsLeft, command->y());
}

QList<QWidget*> TSourceListPanel::TabStops() const {
    return {btnOpenFile, dxTreeSourceFileInfo, btnRemoveFile, btnClearFile};
}

QList<TBatchRow> TSourceListPanel::BatchRows() const {
    QList<TBatchRow> rows;
    for (int i = 0; i < dxTreeSourceFileInfo->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = dxTreeSourceFileInfo->topLevelItem(i);
        rows.append({row->text(dxtrlSourceFileName),
                     row->text(dxtrlchkCheckStatus) == SourceGrid::CheckedText,
                     row->text(dxtrlSourceFileStartTime), row->text(dxtrlSourceFileEndTime)});
    }
    return rows;
}

int TSourceListPanel::RowCount() const {
    return dxTreeSourceFileInfo->topLevelItemCount();
}

QList<TSourceTrim> TSourceListPanel::SourceTrims() const {
    QList<TSourceTrim> trims;
    for (int i = 0; i < dxTreeSourceFileInfo->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = dxTreeSourceFileInfo->topLevelItem(i);
        trims.append({row->text(dxtrlSourceFileName), row->text(dxtrlSourceFileStartTime),
                      row->text(dxtrlSourceFileEndTime)});
    }
    return trims;
}

QList<QTreeWidgetItem*> TSourceListPanel::SelectedRows() const {
    return SelectedRowsInListOrder(dxTreeSourceFileInfo);
}

TSelectedSources TSourceListPanel::SelectedSources() const {
    TSelectedSources rows;
    for (const QTreeWidgetItem* row : SelectedRows()) rows.append(SourceOf(row));
    return rows;
}

TSelectedSource TSourceListPanel::SourceOf(const QTreeWidgetItem* row) const {
    return {row->text(dxtrlSourceFileName), Text::LenientClockSeconds(row->text(dxtrlSourceFileStartTime)),
            Text::LenientClockSeconds(row->text(dxtrlSourceFileEndTime)),
            Text::LenientClockSeconds(row->text(dxtrlSourceFileDuration))};
}

QString TSourceListPanel::LastChosenFolder() const {
    return FolderPart(dlgOpenSourceFile->FileName);
}

void TSourceListPanel::SetInitDirStore(std::function<QString()> load,
                                       std::function<void(const QString&)> save) {
    loadInitDir = std::move(load);
    saveInitDir = std::move(save);
}

void TSourceListPanel::SaveInitDir() {
    if (saveInitDir) saveInitDir(LastChosenFolder());
}

void TSourceListPanel::SelectSourceRow() {
    Q_EMIT RowsSelected(SelectedSources());
}

// The check column holds both a check box and the text "True" or "False"; the
// text is what the conversion reads, the box is what the user ticks. Whichever
// of the two changes, the other follows. Setting an unchanged value is a no-op
// in the item, so the echo of the second change ends here.
void TSourceListPanel::SyncCheckColumn(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                       const QList<int>& roles) {
    if (topLeft.column() > dxtrlchkCheckStatus || bottomRight.column() < dxtrlchkCheckStatus) return;
    const bool checkChanged = roles.isEmpty() || roles.contains(Qt::CheckStateRole);
    const bool textChanged = roles.isEmpty() || roles.contains(Qt::DisplayRole);
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        QTreeWidgetItem* item = dxTreeSourceFileInfo->topLevelItem(row);
        if (item == nullptr) continue;
        const QString text = item->text(dxtrlchkCheckStatus);
        if (textChanged && (text == CheckedText || text == UncheckedText))
            item->setCheckState(dxtrlchkCheckStatus, text == CheckedText ? Qt::Checked : Qt::Unchecked);
        else if (checkChanged && !item->data(dxtrlchkCheckStatus, Qt::CheckStateRole).isNull())
            item->setText(dxtrlchkCheckStatus,
                          item->checkState(dxtrlchkCheckStatus) == Qt::Checked ? CheckedText : UncheckedText);
    }
}

// Rows built before they were added have not been through the change signal.
void TSourceListPanel::SyncInsertedRows(const QModelIndex& parent, int first, int last) {
    if (parent.isValid()) return;
    const QAbstractItemModel* model = dxTreeSourceFileInfo->model();
    SyncCheckColumn(model->index(first, dxtrlchkCheckStatus), model->index(last, dxtrlchkCheckStatus), {});
    for (int row = first; row <= last; ++row) ShowWholePath(dxTreeSourceFileInfo->topLevelItem(row));
}

// The whole path of a row, however it is cut in its cell.
void TSourceListPanel::ShowWholePath(QTreeWidgetItem* row) {
    if (row && row->toolTip(dxtrlSourceFileName) != row->text(dxtrlSourceFileName))
        row->setToolTip(dxtrlSourceFileName, row->text(dxtrlSourceFileName));
}

// The row's Cut Time from its own trim cells as they now stand: another row
// of the same path in another letter case is another file.
void TSourceListPanel::WriteCutTime(QTreeWidgetItem* row) {
    row->setText(dxtrlstclConvertDuration,
                 Text::FormatClock(Text::CutSeconds(row->text(dxtrlSourceFileStartTime),
                                                    row->text(dxtrlSourceFileEndTime))));
}

void TSourceListPanel::WriteStartTimes(qint64 seconds) {
    for (QTreeWidgetItem* row : SelectedRows()) {
        row->setText(dxtrlSourceFileStartTime, Text::FormatClock(seconds));
        WriteCutTime(row);
        Q_EMIT StartTimeWritten(seconds);
        dxTreeSourceFileInfo->viewport()->update();
    }
}

void TSourceListPanel::WriteEndTimes(qint64 seconds) {
    for (QTreeWidgetItem* row : SelectedRows()) {
        row->setText(dxtrlSourceFileEndTime, Text::FormatClock(seconds));
        Q_EMIT EndTimeWritten(SourceOf(row));
        WriteCutTime(row);
        dxTreeSourceFileInfo->viewport()->update();
    }
}

void TSourceListPanel::btnOpenFileClick() {
    const QString folder = loadInitDir ? loadInitDir() : QString();
    const QStringList chosen = PickSourceFiles(dlgOpenSourceFile, true, folder);
    if (!FrmInitFileForm) FrmInitFileForm = new TFrmInitFileForm(window());
    FrmInitFileForm->SetFileList(chosen, [this](const QStringList& paths) {
        TellSkippedFiles(AddSourceFiles(paths));
        SaveInitDir();
    });
    FrmInitFileForm->exec();
    SaveInitDir();
}

void TSourceListPanel::HandleDroppedFiles(const QMimeData* drop) {
    QStringList paths;
    for (const QUrl& url : drop->urls())
        if (url.isLocalFile()) paths << url.toLocalFile();
    TellSkippedFiles(AddSourceFiles(paths));
}

void TSourceListPanel::btnRemoveFileClick() {
    RemoveRows(true);
}

// Remove, the Delete key and rows dragged out of the list all remove rows this
// one way. After Remove (a drag out included) the timeline follows the row then
// selected; after the Delete key it waits for the next key or click.
void TSourceListPanel::RemoveRows(bool followSelection) {
    RemoveSelectedRows();
    Q_EMIT RowsRemoved(RowCount() == 0, followSelection ? SelectedSources() : TSelectedSources());
}

void TSourceListPanel::btnClearFileClick() {
    ClearSourceList();
    Q_EMIT RowsRemoved(true, {});
}

void TSourceListPanel::dxTreeSourceFileInfoKeyDown(int key) {
    SelectSourceRow();
    if (key == Qt::Key_Delete) RemoveRows(false);
}

void TSourceListPanel::dxTreeSourceFileInfoKeyUp() {
    SelectSourceRow();
}

void TSourceListPanel::actDxTreeListOnClickExecute() {
    SelectSourceRow();
}

// Rows dragged out of the list and dropped anywhere but back on it leave it.
void TSourceListPanel::dxTreeSourceFileInfoEndDrag(const QObject* target) {
    if (target == dxTreeSourceFileInfo || target == dxTreeSourceFileInfo->viewport()) return;
    btnRemoveFileClick();
}

void TSourceListPanel::dxTreeSourceFileInfoEdited() {
    for (QTreeWidgetItem* row : SelectedRows()) {
        if (row->text(dxtrlSourceFileStartTime).isEmpty()) row->setText(dxtrlSourceFileStartTime, "00:00:00");
        if (row->text(dxtrlSourceFileEndTime).isEmpty())
            row->setText(dxtrlSourceFileEndTime, row->text(dxtrlSourceFileDuration));
        const Timeline::TTrimCorrection corrected = Timeline::CorrectTypedTimes(
            {row->text(dxtrlSourceFileDuration), row->text(dxtrlSourceFileStartTime),
             row->text(dxtrlSourceFileEndTime)});
        row->setText(dxtrlSourceFileStartTime, corrected.start);
        Q_EMIT StartTimeWritten(corrected.seekSeconds);
        row->setText(dxtrlSourceFileEndTime, corrected.end);
        Q_EMIT EndTimeWritten(SourceOf(row));
        row->setText(dxtrlstclConvertDuration, Text::FormatClock(corrected.cutSeconds));
    }
}
