// The source list's rows: adding probed files, removing the selected rows,
// clearing the list, and picking files with the open dialog.
#include "Common/FileNames.h"
#include "Common/SourceGrid.h"
#include "Common/TextRules.h"
#include "Common/UnitCommonLib.h"
#include "Platform/MediaProbe.h"
#include "Sources/OpenSourceDialog.h"
#include "Sources/SourceFileTypes.h"
#include "Sources/SourceFiles.h"
#include "Sources/SourceListPanel.h"
#include "Sources/SourceRows.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QSet>
#include <QTreeWidget>
#include <algorithm>

namespace {

const QString ZeroClock = QStringLiteral("00:00:00");

QSet<QString> PathsInList(const QTreeWidget* grid) {
    QSet<QString> paths;
    for (int i = 0; i < grid->topLevelItemCount(); ++i)
        paths.insert(grid->topLevelItem(i)->text(SourceGrid::dxtrlSourceFileName));
    return paths;
}

}  // namespace

QStringList TSourceListPanel::AddSourceFiles(const QStringList& paths) {
    QTreeWidget* grid = dxTreeSourceFileInfo;
    // One probe serves the whole add.
    MediaProbe probe;
    QSet<QString> listed = PathsInList(grid);
    QStringList notOfAReadType;
    for (const QString& path : paths) {
        if (!IsAcceptedSourceFile(path)) {
            notOfAReadType << path;
            continue;
        }
        if (listed.contains(path)) continue;
        const MediaSummary summary = ProbeSource(path, probe);
        const QString clock = Text::FormatClock(summary.seconds);
        if (clock == ZeroClock) {
            TCommonLib::ShowMessageBox(tr("Files reading error! Please check your files or install a new codec."),
                                       1);
            continue;
        }
        // Read before the row exists, so a file that vanished since it was
        // probed leaves no half-written row behind when the error ends the add.
        const QString size = SizeCellText(Text::FormatFileSize(CommonLib->ReadFileSize(path)), summary.hdr);
        auto* row = new QTreeWidgetItem(
            QStringList{SourceGrid::CheckedText, path, size, clock, ZeroClock, clock, clock});
        row->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable |
                      Qt::ItemIsEditable | Qt::ItemIsDragEnabled);
        grid->addTopLevelItem(row);
        listed.insert(path);
    }
    if (grid->topLevelItemCount() > 0) {
        grid->topLevelItem(0)->setSelected(true);
        SelectSourceRow();
    }
    return notOfAReadType;
}

void TSourceListPanel::TellSkippedFiles(const QStringList& skipped) const {
    if (skipped.isEmpty()) return;
    // A drop of a whole folder's files must not make a box taller than the screen.
    constexpr qsizetype Named = 10;
    QStringList lines;
    for (const QString& path : skipped.first(std::min(Named, skipped.size())))
        lines << tr("%1: not a type Movarin reads").arg(FileNamePart(path));
    if (skipped.size() > Named) lines << tr("and %1 more").arg(skipped.size() - Named);
    TCommonLib::ShowMessageBox(tr("These files were not added:\n\n%1").arg(lines.join(u'\n')), 1);
}

QStringList TSourceListPanel::PickSourceFiles(TOpenSourceDialog* dialog, bool removeRepeats,
                                              const QString& folder) const {
    dialog->InitialDir = folder;
    if (!dialog->Execute()) return {};
    return removeRepeats ? CommonLib->RemoveDuplicatePaths(dialog->Files) : dialog->Files;
}

void TSourceListPanel::RemoveSelectedRows() {
    QTreeWidget* grid = dxTreeSourceFileInfo;
    if (!FirstSelectedRow(grid)) return;
    QCoreApplication::processEvents();
    // Other handlers may run while rows go, so the remembered row is held by
    // an index that follows the rows' moves.
    const int focused = grid->indexOfTopLevelItem(grid->currentItem());
    QPersistentModelIndex above;
    if (focused > 0) above = grid->model()->index(focused - 1, 0);
    grid->setUpdatesEnabled(false);
    const auto restore = qScopeGuard([&] {
        // The row above the focused one takes the focus and the selection;
        // with no such row left, no row has the focus.
        QTreeWidgetItem* row = above.isValid() ? grid->topLevelItem(above.row()) : nullptr;
        grid->setCurrentItem(row);
        if (row) row->setSelected(true);
        grid->setUpdatesEnabled(true);
    });
    while (FirstSelectedRow(grid)) {
        QCoreApplication::processEvents();
        QTreeWidgetItem* row = FirstSelectedRow(grid);
        if (!row) break;
        if (above.isValid() && grid->indexOfTopLevelItem(row) == above.row()) above = QPersistentModelIndex();
        delete row;
    }
}

bool TSourceListPanel::ClearSourceList() {
    try {
        dxTreeSourceFileInfo->clear();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
