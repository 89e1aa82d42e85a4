/*
 * Wraps the started program for source-list tests: construction starts it without the splash and
 * shows the main window, destruction frees it, and the rest works on the dxTreeSourceFileInfo tree
 * or reads log.txt.
 */
#include "SourcesWindow.h"

#include <QFile>
#include <QTreeWidget>

#include "Shell/UnitConvert.h"
#include "StartedProgram.h"
#include "WindowControls.h"

SourcesWindow::SourcesWindow() {
    StartProgramWithoutSplash();
    FrmMainForm->show();
}

SourcesWindow::~SourcesWindow() {
    FreeProgram();
}

QTreeWidgetItem* SourcesWindow::AddRow(const QString& path, const QString& duration, const QString& start,
                                       const QString& end) {
    // Seven cells in list order, with the duration in both the fourth and the seventh.
    auto* row = new QTreeWidgetItem(QStringList{"True", path, "1 KB", duration, start, end, duration});
    row->setFlags(row->flags() | Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
    MainControl<QTreeWidget>("dxTreeSourceFileInfo")->addTopLevelItem(row);
    return row;
}

QStringList SourcesWindow::Row(int index) const {
    QStringList texts;
    const QTreeWidgetItem* row = MainControl<QTreeWidget>("dxTreeSourceFileInfo")->topLevelItem(index);
    // A missing row gives an empty list, as the loop stops on a null row.
    for (int column = 0; row && column < 7; ++column) texts << row->text(column);
    return texts;
}

int SourcesWindow::RowCount() const {
    return MainControl<QTreeWidget>("dxTreeSourceFileInfo")->topLevelItemCount();
}

void SourcesWindow::Select(const QList<int>& rows) {
    QTreeWidget* grid = MainControl<QTreeWidget>("dxTreeSourceFileInfo");
    grid->clearSelection();
    // setCurrentItem may select that row too, so the selection is cleared again before marking
    // exactly the given rows.
    if (!rows.isEmpty()) grid->setCurrentItem(grid->topLevelItem(rows.first()));
    grid->clearSelection();
    for (int index : rows) grid->topLevelItem(index)->setSelected(true);
}

QStringList SourcesWindow::LogLines() const {
    QFile log(app.filePath("log.txt"));
    if (!log.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(log.readAll()).split("\r\n", Qt::SkipEmptyParts);
}
