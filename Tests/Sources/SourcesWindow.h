#pragma once
// The program as start-up leaves it, with its main window shown, for each
// test of the source list, timeline and preview, in a temporary program
// folder of its own.
#include <QString>
#include <QStringList>
#include <memory>

#include "TempAppFolder.h"

class QTreeWidgetItem;

class SourcesWindow {
public:
    SourcesWindow();
    ~SourcesWindow();
    SourcesWindow(const SourcesWindow&) = delete;
    SourcesWindow& operator=(const SourcesWindow&) = delete;

    // Appends a row as the list writes it, without probing a file.
    QTreeWidgetItem* AddRow(const QString& path, const QString& duration, const QString& start,
                            const QString& end);
    // The seven cell texts of row `index`.
    QStringList Row(int index) const;
    int RowCount() const;
    // Selects exactly these rows (list positions), the first of them focused.
    void Select(const QList<int>& rows);
    // The lines of log.txt.
    QStringList LogLines() const;

    TempAppFolder app;
};
