#include "Shell/UnitConvert.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include "Common/Controls.h"
#include "Common/ErrorBox.h"
#include "Common/UnitCommonLib.h"
#include "Common/UnitCustomProc.h"
#include "Engine/UnitConverting.h"
#include "Options/UnitOption.h"
#include "Shell/PathBox.h"
#include "Sources/PreviewPanel.h"
#include "Sources/SourceListPanel.h"

TFrmMainForm* FrmMainForm = nullptr;

namespace {

template <typename Control>
Control* Named(Control* control, const QString& objectName) {
    control->setObjectName(objectName);
    return control;
}

}  // namespace

TFrmMainForm::TFrmMainForm(QWidget* parent) : QWidget(parent) {
    setObjectName("FrmMainForm");
    resize(690, 454);

    lblTitle = CaptionLabel(nullptr, "lblTitle", "Application name ");
    cbbOutputFiletype = Named(new QComboBox, "cbbOutputFiletype");
    cbbProfile = Named(new QComboBox, "cbbProfile");
    edtOutputFolder = Named(new TPathBox(QDir::homePath() + "/Movarin Convert Folder"), "edtOutputFolder");
    chkShutdown = Named(new QCheckBox, "chkShutdown");
    chkShowOutputDirectory = Named(new QCheckBox, "chkShowOutputDirectory");
    chkShowOutputDirectory->setChecked(true);

    btnOptions = CommandButton(nullptr, "btnOptions", "Options", "Options", "Ctrl + N");
    RzBmpButton1 = CommandButton(nullptr, "RzBmpButton1", "Browse...", "Choose output folder", "Ctrl + N");
    cbbOutputFiletype->setAccessibleName("Output file type");
    cbbProfile->setAccessibleName("Conversion quality");
    edtOutputFolder->setAccessibleName("Output folder");

    auto* settings = new QGridLayout;
    settings->addWidget(CaptionLabel(nullptr, "lblOutputFileTypeName", "Output FileType:", cbbOutputFiletype),
                        0, 0);
    settings->addWidget(cbbOutputFiletype, 0, 1, 1, 2);
    settings->addWidget(CaptionLabel(nullptr, "lblProfileSettings", "Conversion Quality:", cbbProfile), 1, 0);
    settings->addWidget(cbbProfile, 1, 1);
    settings->addWidget(btnOptions, 1, 2);
    settings->addWidget(CaptionLabel(nullptr, "lblOutputFolderInfo", "Output Folder:", edtOutputFolder), 2,
                        0);
    settings->addWidget(edtOutputFolder, 2, 1);
    settings->addWidget(RzBmpButton1, 2, 2);
    settings->addWidget(chkShutdown, 3, 0, Qt::AlignRight);
    settings->addWidget(
        CaptionLabel(nullptr, "Label1", "Shutdown computer when job is finished.", chkShutdown), 3, 1, 1, 2);
    settings->addWidget(chkShowOutputDirectory, 4, 0, Qt::AlignRight);
    settings->addWidget(
        CaptionLabel(nullptr, "Label2", "Show output directory when done", chkShowOutputDirectory), 4, 1, 1,
        2);
    // The small labels only carry the texts; the boxes speak them themselves.
    chkShutdown->setAccessibleName("Shutdown computer when job is finished.");
    chkShowOutputDirectory->setAccessibleName("Show output directory when done");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle);
    preview = new TPreviewPanel;
    auto* top = new QHBoxLayout;
    top->addWidget(preview);
    top->addLayout(settings, 1);
    layout->addLayout(top);
    sourceList = new TSourceListPanel;
    layout->addWidget(sourceList, 1);
    btnConvert = CommandButton(this, "btnConvert", "Convert", "Convert", "Ctrl + S");
    btnConvert->setFixedSize(100, 35);
    sourceList->AddCommand(btnConvert);

    // Only the user's own choice applies a preset; selecting from code does not.
    ConnectCommand(cbbOutputFiletype, &QComboBox::activated, this, &TFrmMainForm::cbbOutputFiletypeChange);
    ConnectCommand(cbbProfile, &QComboBox::activated, this, &TFrmMainForm::cbbProfileChange);
    ConnectCommand(btnOptions, &QAbstractButton::clicked, this, &TFrmMainForm::btnOptionsClick);
    ConnectCommand(RzBmpButton1, &QAbstractButton::clicked, this, &TFrmMainForm::btnSelectOutputFolderClick);
    ConnectCommand(btnConvert, &QAbstractButton::clicked, this, &TFrmMainForm::btnConvertClick);

    // The preview and the source list follow each other.
    ConnectCommand(preview, &TPreviewPanel::PlayClicked, this, &TFrmMainForm::btnPlayClick);
    ConnectCommand(preview, &TPreviewPanel::StartHandleMoved, sourceList, &TSourceListPanel::WriteStartTimes);
    ConnectCommand(preview, &TPreviewPanel::EndHandleMoved, sourceList, &TSourceListPanel::WriteEndTimes);
    ConnectCommand(sourceList, &TSourceListPanel::StartTimeWritten, preview, &TPreviewPanel::SeekIfReady);
    ConnectCommand(sourceList, &TSourceListPanel::ListEmptied, preview, &TPreviewPanel::ResetTimelineSides);
}

void TFrmMainForm::ConnectDialogs(TfrmOption* optionsDialog, TfrmConverting* converting) {
    options = optionsDialog;
    ConnectCommand(optionsDialog, &TfrmOption::ProfilesChanged, this, &TFrmMainForm::RefillQualityCombo);
    // The dialog selects the profile chosen here when it comes up.
    optionsDialog->SetQualityPosition(cbbProfile->currentIndex());
    connect(cbbProfile, &QComboBox::currentIndexChanged, optionsDialog, &TfrmOption::SetQualityPosition);

    converting->SetOwnerWindow(this);
    connect(converting, &TfrmConverting::BatchRunning, this, [this](bool running) { setEnabled(!running); });
    ConnectCommand(converting, &TfrmConverting::StopAsked, this, &TFrmMainForm::BatchStopAsked);
}

void TFrmMainForm::SetTitle(const QString& caption) {
    setWindowTitle(caption);
    lblTitle->setText(caption);
}

void TFrmMainForm::SetOutputFolder(const QString& folder) {
    edtOutputFolder->setText(folder);
}

void TFrmMainForm::SetAfterBatchChoices(bool showOutputFolder, bool shutdown) {
    chkShowOutputDirectory->setChecked(showOutputFolder);
    chkShutdown->setChecked(shutdown);
}

QList<TSourceTrim> TFrmMainForm::SourceTrims() const {
    return sourceList->SourceTrims();
}

TCommandSettings TFrmMainForm::CommandSettings() const {
    return {.Rows = SourceTrims(),
            .OutputType = cbbOutputFiletype->currentIndex(),
            .Options = options ? options->OptionTexts() : TOptionTexts(),
            .OutputFolder = edtOutputFolder->text()};
}

int TFrmMainForm::OutputTypePosition() const {
    return cbbOutputFiletype->currentIndex();
}

int TFrmMainForm::QualityPosition() const {
    return cbbProfile->currentIndex();
}

bool TFrmMainForm::ShowOutputFolderWhenDone() const {
    return chkShowOutputDirectory->isChecked();
}

bool TFrmMainForm::ShutdownWhenDone() const {
    return chkShutdown->isChecked();
}

// Files dropped anywhere on the window join the list, as on the list itself.
void TFrmMainForm::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TFrmMainForm::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TFrmMainForm::dropEvent(QDropEvent* event) {
    if (!event->mimeData()->hasUrls()) return;
    event->acceptProposedAction();
    sourceList->HandleDroppedFiles(event->mimeData());
}

void TFrmMainForm::btnPlayClick() {
    if (!CommonLib->LoadedFile.isEmpty()) {
        if (!CustomProc->IsPlaying) CustomProc->PlaySource();
        return;
    }
    for (const QTreeWidgetItem* row : sourceList->SelectedRows())
        CustomProc->LoadAndPlaySource(row->text(dxtrlSourceFileName));
}

void TFrmMainForm::btnConvertClick() {
    CustomProc->FilesDone = 0;
    CustomProc->ConvertAll(sourceList->BatchRows());
}

void TFrmMainForm::RefillQualityCombo() {
    cbbProfile->clear();
    CustomProc->FillQualityCombo(cbbProfile);
}

void TFrmMainForm::BatchStopAsked(bool byStopButton) {
    setEnabled(true);
    CustomProc->StopBatch(sourceList->RowCount(), byStopButton);
}
