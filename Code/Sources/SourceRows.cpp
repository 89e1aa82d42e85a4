/*
 * Finds selected top-level rows by scanning indexes from 0 upward, so results follow list
 * position, not selection order; child items are never visited.
 */
#include "Sources/SourceRows.h"

#include <QTreeWidget>

QList<QTreeWidgetItem*> SelectedRowsInListOrder(const QTreeWidget* grid) {
    QList<QTreeWidgetItem*> rows;
    for (int i = 0; i < grid->topLevelItemCount(); ++i)
        if (grid->topLevelItem(i)->isSelected()) rows << grid->topLevelItem(i);
    return rows;
}

QTreeWidgetItem* FirstSelectedRow(const QTreeWidget* grid) {
    for (int i = 0; i < grid->topLevelItemCount(); ++i)
        if (grid->topLevelItem(i)->isSelected()) return grid->topLevelItem(i);
    return nullptr;
}
