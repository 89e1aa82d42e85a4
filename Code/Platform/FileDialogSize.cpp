#include "Platform/FileDialogSize.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTreeView>

namespace {

// The list's columns after the name: size, type, date modified.
constexpr int FirstDetailColumn = 1;

QSize Bounded(const QWidget& dialog, const QSize& wanted) {
    const QScreen* screen = dialog.screen();
    const QSize free = screen ? screen->availableGeometry().size() : wanted;
    return wanted.expandedTo(dialog.minimumSizeHint()).boundedTo(free);
}

// Qt sizes the detail columns once, for sample texts shorter than what the
// list writes ("1,023.44 KiB", "QuickTime video", a date with seconds), and
// elides the rest. Each widens to its texts and never narrows, since the
// user may have widened it.
void WidenDetailColumns(QTreeView& list) {
    QHeaderView& header = *list.header();
    for (int column = FirstDetailColumn; column < header.count(); ++column) {
        const int before = header.sectionSize(column);
        list.resizeColumnToContents(column);
        if (header.sectionSize(column) < before) header.resizeSection(column, before);
    }
}

// The width the list lacks to show the name at `nameWidth` and every detail
// column whole.
int MissingWidth(const QTreeView& list, int nameWidth) {
    const QHeaderView& header = *list.header();
    int needed = nameWidth;
    for (int column = FirstDetailColumn; column < header.count(); ++column)
        needed += header.sectionSize(column);
    // A folder of more files than the list shows takes a scroll bar out of it.
    const QScrollBar& bar = *list.verticalScrollBar();
    if (!bar.isVisible()) needed += bar.sizeHint().width();
    return needed - list.viewport()->width();
}

}  // namespace

int RunSizedFileDialog(QFileDialog& dialog, const FileDialogSizeStore& store) {
    const QSize kept = store.load ? store.load() : QSize();
    QSize ours = Bounded(dialog, kept.isValid() ? kept : FileDialogOpeningSize);
    dialog.resize(ours);
    // Only a dialog at the opening size grows, once: a kept size is the user's.
    bool mayGrow = !kept.isValid();

    QMetaObject::Connection folderRead;
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* files = list ? qobject_cast<QFileSystemModel*>(list->model()) : nullptr;
    if (files) {
        // The name takes the room the other columns leave, at least the
        // width Qt gave it.
        const int nameWidth = list->header()->sectionSize(0);
        list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        folderRead =
            QObject::connect(files, &QFileSystemModel::directoryLoaded, &dialog, [&, list, nameWidth] {
                WidenDetailColumns(*list);
                // Nor does one the user resized before its first folder was read.
                if (!mayGrow || dialog.size() != ours) return;
                mayGrow = false;
                const int missing = MissingWidth(*list, nameWidth);
                if (missing <= 0) return;
                ours = Bounded(dialog, dialog.size() + QSize(missing, 0));
                dialog.resize(ours);
            });
    }

    const int result = dialog.exec();
    QObject::disconnect(folderRead);
    if (store.save && dialog.size() != ours) store.save(dialog.size());
    return result;
}
