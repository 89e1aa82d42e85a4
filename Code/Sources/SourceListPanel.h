#pragma once
// The source list panel of the main window: the grid of source files with its
// Add, Remove and Clear commands beside it, and the open dialog. It owns all of these;
// others reach the rows through its methods and hear from it through its
// signals.
#include <QList>
#include <QStringList>
#include <QWidget>

#include "Common/ConversionChoices.h"
#include "Common/SourceGrid.h"

class QAbstractButton;
class QMimeData;
class QModelIndex;
class QTreeWidget;
class QTreeWidgetItem;
class TOpenSourceDialog;

class TSourceListPanel : public QWidget {
    Q_OBJECT

public:
    using enum SourceGrid::Column;

    explicit TSourceListPanel(QWidget* parent = nullptr);

    // The grid a batch walks row by row.
    QTreeWidget* BatchRows() const;
    int RowCount() const;
    QList<TSourceTrim> SourceTrims() const;
    // The selected rows' cells, in list order.
    QList<QTreeWidgetItem*> SelectedRows() const;
    // The folder of the first file chosen the last time the open dialog was
    // not cancelled; empty before any choice.
    QString LastChosenFolder() const;
    // Probes the files and adds a row for each that plays.
    void AddFiles(const QStringList& paths);

    // Writes the second a handle stands for into the selected rows' Start or
    // End Time and their Cut Time.
    void WriteStartTimes(qint64 seconds);
    void WriteEndTimes(qint64 seconds);

    void btnOpenFileClick();
    void btnRemoveFileClick();
    void btnClearFileClick();
    void HandleDroppedFiles(const QMimeData* drop);
    void dxTreeSourceFileInfoKeyDown(int key);
    void dxTreeSourceFileInfoKeyUp();
    void actDxTreeListOnClickExecute();
    void dxTreeSourceFileInfoEndDrag(const QObject* target);
    void dxTreeSourceFileInfoEdited();

Q_SIGNALS:
    // The last row went; the timeline shows no trim any more.
    void ListEmptied();
    // A row's Start Time was written; the preview follows it.
    void StartTimeWritten(qint64 seconds);

private:
    QTreeWidget* dxTreeSourceFileInfo;
    QAbstractButton* btnOpenFile;
    QAbstractButton* btnRemoveFile;
    QAbstractButton* btnClearFile;
    TOpenSourceDialog* dlgOpenSourceFile;

    void SyncCheckColumn(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles);
    void SyncInsertedRows(const QModelIndex& parent, int first, int last);
    void WriteCutTime(QTreeWidgetItem* row);
    void ShowWholePath(QTreeWidgetItem* row);
};
