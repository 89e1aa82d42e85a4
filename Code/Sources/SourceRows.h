#pragma once
// Walking the source list's rows in list order, which is the order every
// operation on several selected rows follows (not the order of selection).
#include <QList>

class QTreeWidget;
class QTreeWidgetItem;

QList<QTreeWidgetItem*> SelectedRowsInListOrder(const QTreeWidget* grid);
QTreeWidgetItem* FirstSelectedRow(const QTreeWidget* grid);
