#pragma once
// The main window. Its controls are public members named as the rest of the
// program knows them; their final layout, art and commands come later.
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QTreeWidget;
class QTreeWidgetItem;

class TFrmMainForm : public QWidget {
    Q_OBJECT

public:
    // Columns of dxTreeSourceFileInfo. A row is nothing but these seven cell
    // texts; the check column's text is "True" or "False".
    enum SourceColumn {
        dxtrlchkCheckStatus = 0,
        dxtrlSourceFileName = 1,
        dxtrlSourceFileSize = 2,
        dxtrlSourceFileDuration = 3,
        dxtrlSourceFileStartTime = 4,
        dxtrlSourceFileEndTime = 5,
        dxtrlstclConvertDuration = 6,
    };

    explicit TFrmMainForm(QWidget* parent = nullptr);

    QLabel* lblTitle;
    QTreeWidget* dxTreeSourceFileInfo;
    QComboBox* cbbOutputFiletype;
    QComboBox* cbbProfile;
    QLineEdit* edtOutputFolder;
    QCheckBox* chkShutdown;
    QCheckBox* chkShowOutputDirectory;

private:
    void SyncCheckColumn(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles);
    void SyncInsertedRows(const QModelIndex& parent, int first, int last);
};

extern TFrmMainForm* FrmMainForm;
