#include "Shell/UnitConvert.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "Common/ErrorBox.h"

TFrmMainForm* FrmMainForm = nullptr;

namespace {

const QString CheckedText = QStringLiteral("True");
const QString UncheckedText = QStringLiteral("False");

QLabel* BuddyLabel(const QString& objectName, const QString& caption, QWidget* buddy) {
    auto* label = new QLabel(caption);
    label->setObjectName(objectName);
    label->setBuddy(buddy);
    return label;
}

template <typename Control>
Control* Named(Control* control, const QString& objectName) {
    control->setObjectName(objectName);
    return control;
}

QPushButton* CommandButton(const QString& objectName, const QString& caption, const QString& accessibleName,
                           const QString& hint) {
    auto* button = Named(new QPushButton(caption), objectName);
    button->setAccessibleName(accessibleName);
    button->setToolTip(hint);
    return button;
}

}  // namespace

TFrmMainForm::TFrmMainForm(QWidget* parent) : QWidget(parent) {
    setObjectName("FrmMainForm");
    resize(690, 454);

    lblTitle = Named(new QLabel("Application name "), "lblTitle");

    dxTreeSourceFileInfo = Named(new QTreeWidget, "dxTreeSourceFileInfo");
    dxTreeSourceFileInfo->setAccessibleName("Source files");
    dxTreeSourceFileInfo->setColumnCount(7);
    dxTreeSourceFileInfo->setHeaderLabels(
        {QString(), "File Name", "File Size", "Duration", "Start Time", "End Time", "Cut Time"});
    dxTreeSourceFileInfo->setRootIsDecorated(false);
    dxTreeSourceFileInfo->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QHeaderView* header = dxTreeSourceFileInfo->header();
    header->setSectionsMovable(false);
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(24);
    header->resizeSection(dxtrlchkCheckStatus, 24);
    for (int column = dxtrlSourceFileSize; column <= dxtrlstclConvertDuration; ++column)
        header->resizeSection(column, 72);
    header->setSectionResizeMode(dxtrlSourceFileName, QHeaderView::Stretch);
    connect(dxTreeSourceFileInfo->model(), &QAbstractItemModel::dataChanged, this,
            &TFrmMainForm::SyncCheckColumn);
    connect(dxTreeSourceFileInfo->model(), &QAbstractItemModel::rowsInserted, this,
            &TFrmMainForm::SyncInsertedRows);

    cbbOutputFiletype = Named(new QComboBox, "cbbOutputFiletype");
    cbbProfile = Named(new QComboBox, "cbbProfile");
    edtOutputFolder = Named(new QLineEdit(QDir::homePath() + "/Movarin Convert Folder"), "edtOutputFolder");
    edtOutputFolder->setReadOnly(true);
    chkShutdown = Named(new QCheckBox, "chkShutdown");
    chkShowOutputDirectory = Named(new QCheckBox, "chkShowOutputDirectory");
    chkShowOutputDirectory->setChecked(true);

    btnOptions = CommandButton("btnOptions", "Options", "Options", "Ctrl + N");
    RzBmpButton1 = CommandButton("RzBmpButton1", "Browse...", "Choose output folder", "Ctrl + N");
    cbbOutputFiletype->setAccessibleName("Output file type");
    cbbProfile->setAccessibleName("Conversion quality");
    edtOutputFolder->setAccessibleName("Output folder");

    auto* settings = new QGridLayout;
    settings->addWidget(BuddyLabel("lblOutputFileTypeName", "Output FileType:", cbbOutputFiletype), 0, 0);
    settings->addWidget(cbbOutputFiletype, 0, 1, 1, 2);
    settings->addWidget(BuddyLabel("lblProfileSettings", "Conversion Quality:", cbbProfile), 1, 0);
    settings->addWidget(cbbProfile, 1, 1);
    settings->addWidget(btnOptions, 1, 2);
    settings->addWidget(BuddyLabel("lblOutputFolderInfo", "Output Folder:", edtOutputFolder), 2, 0);
    settings->addWidget(edtOutputFolder, 2, 1);
    settings->addWidget(RzBmpButton1, 2, 2);
    settings->addWidget(chkShutdown, 3, 0, Qt::AlignRight);
    settings->addWidget(BuddyLabel("Label1", "Shutdown computer when job is finished.", chkShutdown), 3, 1, 1,
                        2);
    settings->addWidget(chkShowOutputDirectory, 4, 0, Qt::AlignRight);
    settings->addWidget(BuddyLabel("Label2", "Show output directory when done", chkShowOutputDirectory), 4, 1,
                        1, 2);
    // The small labels only carry the texts; the boxes speak them themselves.
    chkShutdown->setAccessibleName("Shutdown computer when job is finished.");
    chkShowOutputDirectory->setAccessibleName("Show output directory when done");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle);
    layout->addLayout(settings);
    layout->addWidget(dxTreeSourceFileInfo, 1);

    CreateSourceControls();

    // Only the user's own choice applies a preset; selecting from code does not.
    ConnectCommand(cbbOutputFiletype, &QComboBox::activated, this, &TFrmMainForm::cbbOutputFiletypeChange);
    ConnectCommand(cbbProfile, &QComboBox::activated, this, &TFrmMainForm::cbbProfileChange);
    ConnectCommand(btnOptions, &QAbstractButton::clicked, this, &TFrmMainForm::btnOptionsClick);
    ConnectCommand(RzBmpButton1, &QAbstractButton::clicked, this, &TFrmMainForm::btnSelectOutputFolderClick);
}

// The check column holds both a check box and the text "True" or "False"; the
// text is what the conversion reads, the box is what the user ticks. Whichever
// of the two changes, the other follows. Setting an unchanged value is a no-op
// in the item, so the echo of the second change ends here.
void TFrmMainForm::SyncCheckColumn(const QModelIndex& topLeft, const QModelIndex& bottomRight,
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
void TFrmMainForm::SyncInsertedRows(const QModelIndex& parent, int first, int last) {
    if (parent.isValid()) return;
    const QAbstractItemModel* model = dxTreeSourceFileInfo->model();
    SyncCheckColumn(model->index(first, dxtrlchkCheckStatus), model->index(last, dxtrlchkCheckStatus), {});
}
