#include "Shell/UnitConvert.h"

#include <algorithm>

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QSizeGrip>
#include <QTimer>
#include <QTreeWidgetItem>

#include "Common/Controls.h"
#include "Common/UnitCommonLib.h"
#include "Common/UnitCustomProc.h"
#include "Engine/JobLoop.h"
#include "Engine/UnitConverting.h"
#include "Options/OptionSelection.h"
#include "Options/UnitOption.h"
#include "Platform/AccessibleRole.h"
#include "Platform/ArtPictures.h"
#include "Platform/Dialogs.h"
#include "Platform/ErrorBox.h"
#include "Platform/KeyPreview.h"
#include "Platform/PictureButton.h"
#include "Platform/WindowDrag.h"
#include "Shell/PathBox.h"
#include "Sources/PreviewPanel.h"
#include "Sources/SourceListPanel.h"

TfrmMainForm* FrmMainForm = nullptr;

namespace {

const QSize BackgroundSize(686, 486);
// The column and the row of the picture that grow with the window: the gap
// between the preview and the output settings, and a row through the list.
const QRect StretchBand(282, 350, 2, 1);

const QColor TitleColour(Qt::white);
const QColor LabelColour(119, 192, 46);
// The window's ground, behind the two small check boxes.
const QColor CheckBoxGround(61, 65, 77);
constexpr int TitlePixels = 16;
constexpr int LabelPixels = 11;
const QColor FooterColour(174, 182, 195);
constexpr int FooterPixels = 11;
// Where the controls at the window's right side end.
constexpr int ControlsRightEdge = 667;

template <typename Control>
Control* Placed(Control* control, const QString& objectName, const QRect& place) {
    control->setObjectName(objectName);
    control->setGeometry(place);
    return control;
}

// A label of the output settings: green on the window's ground, as wide as
// its text.
QLabel* SettingLabel(QWidget* window, const QString& objectName, const QString& caption, const QPoint& at,
                     QWidget* buddy) {
    QLabel* label = CaptionLabel(window, objectName, caption, buddy);
    SetLettering(label, LabelPixels, LabelColour);
    // A caption ends where the control it names begins, or else at the right
    // edge of the controls; a longer one (a translation) is drawn smaller.
    const int room = buddy->x() > at.x() ? buddy->x() - at.x() : ControlsRightEdge - at.x();
    FitLettering(label, room);
    label->move(at);
    label->adjustSize();
    return label;
}

QCheckBox* SmallCheckBox(QWidget* window, const QString& objectName, const QPoint& at,
                         const QString& accessibleName) {
    auto* box = Placed(new QCheckBox(window), objectName, QRect(at, QSize(13, 13)));
    box->setAccessibleName(accessibleName);
    box->setAutoFillBackground(true);
    QPalette colours = box->palette();
    colours.setColor(QPalette::Window, CheckBoxGround);
    box->setPalette(colours);
    return box;
}

}  // namespace

TfrmMainForm::TfrmMainForm(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName("FrmMainForm");
    // A screen reader meets the main window as a window named by its caption,
    // as it meets a window with a frame; a plain widget would be a mere panel.
    AnnounceClassAs("TfrmMainForm", QAccessible::Window);
    FormResize();
    // At its least size until the user's settings say otherwise; Qt would
    // make it as large as its controls reach.
    resize(ClientSize);
    setFont(LetteringFont(LabelPixels));
    leastBackground = ArtPixmap("Background", BackgroundSize);
    background = leastBackground;
    if (!background.isNull()) setMask(ArtOutline(background));
    new WindowDrag(this);
    new KeyPreview(this, [this](const QKeyEvent& key) { FormKeyDown(key.key(), key.modifiers()); });

    MakeTitleArea();
    preview = new TPreviewPanel(this);
    preview->move(19, 75);
    MakeOutputSettings();
    sourceList = new TSourceListPanel(this);
    sourceList->move(19, 287);
    btnConvert =
        PictureCommand(this, "btnConvert", "Convert", tr("Convert"), {567, 380, 100, 35}, "Ctrl + S");
    // The footer's left end tells how the last batch ended.
    lblBatchEnd = CaptionLabel(this, "lblBatchEnd", QString());
    lblBatchEnd->setGeometry(20, 426, 420, 14);
    SetLettering(lblBatchEnd, FooterPixels, FooterColour);

    tmrClearMemory = new QTimer(this);
    tmrClearMemory->setObjectName("tmrClearMemory");
    tmrClearMemory->setInterval(1000);
    ConnectCommand(tmrClearMemory, &QTimer::timeout, this, &TfrmMainForm::tmrClearMemoryTimer);
    tmrClearMemory->start();

    ConnectCommand(btnConvert, &QAbstractButton::clicked, this, &TfrmMainForm::btnConvertClick);

    // The preview and the source list follow each other.
    ConnectCommand(preview, &TPreviewPanel::PlayClicked, this, &TfrmMainForm::btnPlayClick);
    ConnectCommand(preview, &TPreviewPanel::StartHandleMoved, sourceList, &TSourceListPanel::WriteStartTimes);
    ConnectCommand(preview, &TPreviewPanel::EndHandleMoved, sourceList, &TSourceListPanel::WriteEndTimes);
    ConnectCommand(sourceList, &TSourceListPanel::RowsSelected, preview, &TPreviewPanel::FollowSelectedRows);
    ConnectCommand(sourceList, &TSourceListPanel::RowsRemoved, preview, &TPreviewPanel::FollowRemovedRows);
    ConnectCommand(sourceList, &TSourceListPanel::StartTimeWritten, preview, &TPreviewPanel::SeekIfReady);
    ConnectCommand(sourceList, &TSourceListPanel::EndTimeWritten, preview, &TPreviewPanel::FollowEndTime);
    // The open dialog's folder is kept with the user settings.
    sourceList->SetInitDirStore([] { return CustomProc->LoadInitDir(); },
                                [](const QString& folder) { CustomProc->SaveInitDir(folder); });
    setFileDialogSizeStore(KeptFileDialogSizes());
    ChainTabOrder();

    // Without a frame, the window is made larger by its corner grip.
    auto* grip = Placed(new QSizeGrip(this), "grpWindowSize", {664, 425, 14, 14});
    grip->setAccessibleName(tr("Resize window"));
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        placesAtLeastSize.insert(control, control->geometry());
}

// The picture drawn at the window's size; controls right of the growing
// column move with the right edge, those below the growing row with the
// bottom, and the source list grows both ways.
void TfrmMainForm::FitPictureAndControls() {
    if (leastBackground.isNull()) return;
    const QSize grown = (size() - ClientSize).expandedTo(QSize(0, 0));
    background = NineSlice(leastBackground, StretchBand, BackgroundSize + grown);
    setMask(ArtOutline(background));
    for (auto place = placesAtLeastSize.cbegin(); place != placesAtLeastSize.cend(); ++place) {
        QRect at = place.value();
        if (place.key() == sourceList) {
            at.setSize(at.size() + grown);
        } else {
            if (at.left() >= StretchBand.right()) at.translate(grown.width(), 0);
            if (at.top() >= StretchBand.bottom()) at.translate(0, grown.height());
        }
        place.key()->setGeometry(at);
    }
}

// Tab goes from the list and its commands to Convert, the preview, the
// output settings and the title band; the window opens with the keyboard on
// Add Files, where a new user starts.
void TfrmMainForm::ChainTabOrder() {
    QList<QWidget*> order = sourceList->TabStops();
    order << btnConvert << preview->TabStops();
    order << QList<QWidget*>{cbbOutputFiletype,     cbbProfile,   btnOptions,
                             edtOutputFolder,       RzBmpButton1, chkShutdown,
                             chkShowOutputDirectory};
    for (const char* title : {"btnHomePage", "btnEMail", "btnAbout", "btnWindowMinimize", "btnWindowClose"})
        order << findChild<QWidget*>(title);
    for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
    order.first()->setFocus();
}

// The title band: the maker's name and the caption, both of which drag the
// window, the window's own minimize and close buttons, and the round buttons
// of the commands that leave the program.
void TfrmMainForm::MakeTitleArea() {
    lblMakerName = CaptionLabel(this, "lblMakerName", "Tessaro");
    SetLettering(lblMakerName, TitlePixels, TitleColour, true);
    lblMakerName->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Its name is wider in this lettering than the 41 pixels it was given:
    // the label is as wide as its name, and the caption beside it begins
    // after it instead of running into it.
    lblMakerName->setGeometry(20, 41, lblMakerName->sizeHint().width(), 19);

    lblTitle = CaptionLabel(this, "lblTitle", "Application name ");
    lblTitle->setGeometry(65, 41, 514, 27);
    SetLettering(lblTitle, TitlePixels, TitleColour, true);
    lblTitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    constexpr int TitleGap = 8;
    lblTitle->setContentsMargins(std::max(0, lblMakerName->geometry().right() + 1 + TitleGap - lblTitle->x()),
                                 0, 0, 0);

    auto* btnWindowMinimize =
        PictureCommand(this, "btnWindowMinimize", "WindowMinimize", tr("Minimize"), {611, 39, 26, 25});
    auto* btnWindowClose =
        PictureCommand(this, "btnWindowClose", "WindowClose", tr("Close"), {637, 34, 30, 30});
    auto* btnHomePage = PictureCommand(this, "btnHomePage", "HomePage", tr("Home page"), {463, 73, 48, 48});
    auto* btnEMail = PictureCommand(this, "btnEMail", "EMail", tr("Write to support"), {515, 73, 48, 48});
    auto* btnAbout = PictureCommand(this, "btnAbout", "About", tr("About"), {619, 73, 48, 48});
    // Hidden; F1 reaches the help, and nothing the user sees the updater.
    auto* btnHelp = PictureCommand(this, "btnHelp", "Help", tr("Help"), {598, 233, 48, 48}, tr("Help (F1)"));
    btnHelp->hide();
    auto* btnUpdate =
        PictureCommand(this, "btnUpdate", "Update", tr("Check for updates"), {610, 217, 48, 48});
    btnUpdate->hide();
    for (QAbstractButton* button : {btnHomePage, btnEMail, btnAbout})
        button->setCursor(Qt::PointingHandCursor);

    ConnectCommand(btnWindowMinimize, &QAbstractButton::clicked, this, &TfrmMainForm::actMinimizeExecute);
    ConnectCommand(btnWindowClose, &QAbstractButton::clicked, this, &TfrmMainForm::actCloseWindowExecute);
    ConnectCommand(btnHomePage, &QAbstractButton::clicked, this, &TfrmMainForm::ActSysHomePageExecute);
    ConnectCommand(btnEMail, &QAbstractButton::clicked, this, &TfrmMainForm::ActSysEmailExecute);
    ConnectCommand(btnHelp, &QAbstractButton::clicked, this, &TfrmMainForm::ActSysHelpExecute);
    ConnectCommand(btnAbout, &QAbstractButton::clicked, this, &TfrmMainForm::ActSysAboutExecute);
    ConnectCommand(btnUpdate, &QAbstractButton::clicked, this, &TfrmMainForm::actUpdateExecute);
}

// Output type, quality, output folder and the two after-batch choices, under
// the separator line.
void TfrmMainForm::MakeOutputSettings() {
    auto* imgSeparator = Placed(new QLabel(this), "imgSeparator", {295, 125, 372, 1});
    imgSeparator->setPixmap(ArtPixmap("Separator", imgSeparator->size()));

    cbbOutputFiletype = Placed(new QComboBox(this), "cbbOutputFiletype", {386, 133, 280, 21});
    cbbOutputFiletype->setAccessibleName(tr("Output file type"));
    SettingLabel(this, "lblOutputFileTypeName", tr("Output FileType:"), {304, 136}, cbbOutputFiletype);

    cbbProfile = Placed(new QComboBox(this), "cbbProfile", {386, 160, 200, 21});
    cbbProfile->setAccessibleName(tr("Conversion quality"));
    SettingLabel(this, "lblProfileSettings", tr("Conversion Quality:"), {288, 164}, cbbProfile);
    // Each hint names the key that does what its button does; Ctrl+N would
    // convert the whole list.
    btnOptions = PictureCommand(this, "btnOptions", "Options", tr("Options"), {595, 160, 70, 20}, "Ctrl + I");

    edtOutputFolder = Placed(new TPathBox(QDir::homePath() + "/Movarin Convert Folder", this),
                             "edtOutputFolder", {386, 188, 200, 21});
    edtOutputFolder->setAccessibleName(tr("Output folder"));
    SettingLabel(this, "lblOutputFolderInfo", tr("Output Folder:"), {314, 191}, edtOutputFolder);
    RzBmpButton1 = PictureCommand(this, "RzBmpButton1", "Browse", tr("Choose output folder"),
                                  {595, 188, 70, 20}, "Ctrl + B");
    RzBmpButton1->setText(tr("Browse"));
    // Hidden; Ctrl+B reaches it.
    auto* btnSelectOutputFolder = PictureCommand(this, "btnSelectOutputFolder", "SelectOutputFolder",
                                                 tr("Select output folder"), {595, 218, 29, 26}, "Ctrl + B");
    btnSelectOutputFolder->hide();

    // The small labels only carry the texts: a click on one does not toggle
    // its box, and the boxes speak the texts themselves.
    chkShutdown =
        SmallCheckBox(this, "chkShutdown", {294, 226}, tr("Shutdown computer when job is finished."));
    SettingLabel(this, "Label1", tr("Shutdown computer when job is finished."), {313, 227}, chkShutdown);
    chkShowOutputDirectory =
        SmallCheckBox(this, "chkShowOutputDirectory", {294, 246}, tr("Show output directory when done"));
    chkShowOutputDirectory->setChecked(true);
    SettingLabel(this, "Label2", tr("Show output directory when done"), {313, 247}, chkShowOutputDirectory);

    // Only the user's own choice applies a preset; selecting from code does not.
    ConnectCommand(cbbOutputFiletype, &QComboBox::activated, this, &TfrmMainForm::cbbOutputFiletypeChange);
    ConnectCommand(cbbProfile, &QComboBox::activated, this, &TfrmMainForm::cbbProfileChange);
    ConnectCommand(btnOptions, &QAbstractButton::clicked, this, &TfrmMainForm::btnOptionsClick);
    for (QAbstractButton* browse : {RzBmpButton1, btnSelectOutputFolder})
        ConnectCommand(browse, &QAbstractButton::clicked, this, &TfrmMainForm::btnSelectOutputFolderClick);
}

void TfrmMainForm::ConnectDialogs(TfrmOption* optionsDialog, TfrmConverting* progressDialog) {
    options = optionsDialog;
    ConnectCommand(optionsDialog, &TfrmOption::ProfilesChanged, this, &TfrmMainForm::RefillQualityCombo);
    // The dialog selects the profile chosen here when it comes up.
    optionsDialog->SetQualityPosition(cbbProfile->currentIndex());
    connect(cbbProfile, &QComboBox::currentIndexChanged, optionsDialog, &TfrmOption::SetQualityPosition);

    converting = progressDialog;
    progressDialog->SetOwnerWindow(this);
    connect(progressDialog, &TfrmConverting::BatchRunning, this, &TfrmMainForm::WaitForBatch);
    ConnectCommand(progressDialog, &TfrmConverting::StopAsked, this, &TfrmMainForm::BatchStopAsked);
}

TfrmMainForm::~TfrmMainForm() {
    // The store reads the program folder, which may go with the window.
    setFileDialogSizeStore({});
}

void TfrmMainForm::SetTitle(const QString& caption) {
    setWindowTitle(caption);
    lblTitle->setText(caption);
}

QList<TSourceTrim> TfrmMainForm::SourceTrims() const {
    return sourceList->SourceTrims();
}

TCommandSettings TfrmMainForm::CommandSettings() const {
    return {.OutputType = cbbOutputFiletype->currentIndex(),
            .Options = options ? options->OptionTexts() : TOptionTexts(),
            .OutputFolder = edtOutputFolder->text()};
}

bool TfrmMainForm::ShowOutputFolderWhenDone() const {
    return chkShowOutputDirectory->isChecked();
}

bool TfrmMainForm::ShutdownWhenDone() const {
    return chkShutdown->isChecked();
}

void TfrmMainForm::LoadCustomProfile() {
    if (options) options->LoadCustomProfile();
}

void TfrmMainForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, background);
}

// Files dropped anywhere on the window join the list, as on the list itself.
void TfrmMainForm::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TfrmMainForm::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TfrmMainForm::dropEvent(QDropEvent* event) {
    if (!event->mimeData()->hasUrls()) return;
    event->acceptProposedAction();
    sourceList->HandleDroppedFiles(event->mimeData());
}

void TfrmMainForm::OpenFiles(const QList<QUrl>& files) {
    if (!showStepsDone) {
        filesBeforeStart << files;
        return;
    }
    if (files.isEmpty()) return;
    QMimeData drop;
    drop.setUrls(files);
    sourceList->HandleDroppedFiles(&drop);
}

void TfrmMainForm::btnPlayClick() {
    preview->btnPlayClick(sourceList->SelectedSources());
}

void TfrmMainForm::btnConvertClick() {
    // A stopped batch may still be waiting for its encoder to end when the
    // window is usable again; it keeps its object until it returns.
    if (batch && batch->Running()) return;
    const QList<TBatchRow> rows = sourceList->BatchRows();
    // The custom profile selected in the Options dialog is applied again
    // before the options are read, as for every file converted.
    if (std::any_of(rows.cbegin(), rows.cend(), [](const TBatchRow& row) { return row.Checked; }))
        LoadCustomProfile();
    batch = std::make_unique<TBatch>(rows, CommandSettings(),
                                     TAfterBatchChoices{ShowOutputFolderWhenDone(), ShutdownWhenDone()},
                                     CommonLib->ExeFolder);
    if (TfrmConverting* progress = converting) {
        connect(batch.get(), &TBatch::FileStarting, progress, &TfrmConverting::ShowForFile);
        connect(batch.get(), &TBatch::Progress, progress, &TfrmConverting::ShowEncoderBlock);
        connect(batch.get(), &TBatch::FileConverted, progress, &TfrmConverting::FinishFileBar);
        connect(batch.get(), &TBatch::Ended, progress, &TfrmConverting::HideAfterBatch);
    }
    lblBatchEnd->clear();
    connect(batch.get(), &TBatch::Ended, this, &TfrmMainForm::BatchEnded);
    CustomProc->ConvertAll(*batch);
}

void TfrmMainForm::RefillQualityCombo() {
    cbbProfile->clear();
    FillQualityCombo(cbbProfile);
}

void TfrmMainForm::BatchEnded() {
    if (!batch || !batch->Succeeded()) return;
    const int files = batch->FilesDone();
    lblBatchEnd->setText(files == 1 ? tr("Conversion finished: 1 file converted.")
                                    : tr("Conversion finished: %n files converted.", nullptr, files));
    SetLettering(lblBatchEnd, FooterPixels, FooterColour);
    FitLettering(lblBatchEnd, lblBatchEnd->width());
    // The label's new name is spoken where a reader follows it; the alert
    // reaches a reader whose focus is elsewhere.
    QAccessibleEvent alert(lblBatchEnd, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void TfrmMainForm::BatchStopAsked(bool byStopButton) {
    WaitForBatch(false);
    if (batch) batch->Stop(byStopButton);
}

void TfrmMainForm::WaitForBatch(bool waits) {
    if (waits) {
        if (!keyboardBeforeBatch) keyboardBeforeBatch = focusWidget();
        setEnabled(false);
        return;
    }
    setEnabled(true);
    // Otherwise the window, made usable, would give the keyboard to the first
    // control of its chain, Minimize, where the Space that pressed Convert
    // would next minimise the window.
    if (keyboardBeforeBatch && keyboardBeforeBatch->isEnabled() && keyboardBeforeBatch->isVisible())
        keyboardBeforeBatch->setFocus(Qt::OtherFocusReason);
    keyboardBeforeBatch.clear();
}
