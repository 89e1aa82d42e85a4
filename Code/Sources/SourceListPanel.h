#pragma once
// The source list panel of the main window: the grid of source files with its
// Add, Remove and Clear commands beside it, and the open dialog. It owns all of these;
// others reach the rows through its methods and hear from it through its
// signals.
#include <QList>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "Common/ConversionChoices.h"
#include "Common/SourceGrid.h"
#include "Sources/SelectedSource.h"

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

    // The rows as a batch takes them: path, tick and trim cells, in list order.
    QList<TBatchRow> BatchRows() const;
    int RowCount() const;
    QList<TSourceTrim> SourceTrims() const;
    // The selected rows' cells, in list order.
    QList<QTreeWidgetItem*> SelectedRows() const;
    // The selected rows' files and trims, in list order.
    TSelectedSources SelectedSources() const;
    // The folder of the first file chosen the last time the open dialog was
    // not cancelled; empty before any choice.
    QString LastChosenFolder() const;
    // Where the open dialog starts and where the folder of the files chosen
    // is kept: the user settings, which are not the list's to read or write.
    // The panel's controls in the order Tab visits them, Add Files first.
    QList<QWidget*> TabStops() const;
    void SetInitDirStore(std::function<QString()> load, std::function<void(const QString&)> save);

    // Probes the files and adds a row for each that plays; then the first row
    // joins the selection and SelectSourceRow runs. Returns the files skipped
    // for not being of a type the list reads.
    QStringList AddSourceFiles(const QStringList& paths);
    // Names the files a drop or the open dialog brought that the list does not
    // read, in one message box; nothing when there are none.
    void TellSkippedFiles(const QStringList& skipped) const;
    // The open dialog's files, with repeats dropped when asked; none when
    // the user cancelled.
    QStringList PickSourceFiles(TOpenSourceDialog* dialog, bool removeRepeats, const QString& folder) const;
    // The selected rows leave the list; the row above the focused one takes
    // the focus and the selection.
    void RemoveSelectedRows();
    bool ClearSourceList();
    // Hands the selected rows to whoever shows them (RowsSelected).
    void SelectSourceRow();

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
    // The selected rows, in list order, each time the user picks rows.
    void RowsSelected(const TSelectedSources& rows);
    // Rows left the list: whether it is empty now, and the rows now selected
    // that the preview is to follow (none after the Delete key and Clear).
    void RowsRemoved(bool listEmpty, const TSelectedSources& follow);
    // A row's Start or End Time was written; the preview follows it.
    void StartTimeWritten(qint64 seconds);
    void EndTimeWritten(const TSelectedSource& row);

protected:
    void resizeEvent(QResizeEvent* event) override;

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
    TSelectedSource SourceOf(const QTreeWidgetItem* row) const;
    void SaveInitDir();
    void RemoveRows(bool followSelection);

    std::function<QString()> loadInitDir;
    std::function<void(const QString&)> saveInitDir;
};
