/*
 * Builds and runs the conversion progress dialog: fixed-position labels over a background picture,
 * a batch bar and a per-file bar, a Stop button, a one-panel status bar and a half-second busy
 * timer. The batch drives it through ShowForFile, ShowEncoderBlock, FinishFileBar and
 * HideAfterBatch. Each of these first stores the latest TBatchFigures in figures, and the widgets
 * then read from it. An encoder block is stored as the status text and then actRefreshProgress is
 * triggered; its handler passes that text to ReadProgress to size and place both bars. Both ways
 * of stopping ask first and end in EndBatch.
 */
#include "Engine/UnitConverting.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QWindow>

#include <algorithm>

#include "Common/ApplicationTitle.h"
#include "Common/Controls.h"
#include "Common/TextRules.h"
#include "Platform/AccessibleRole.h"
#include "Platform/ArtPictures.h"
#include "Platform/Dialogs.h"
#include "Platform/ErrorBox.h"
#include "Platform/PictureButton.h"

TfrmConverting* frmConverting = nullptr;

namespace {

// Used both as the counter's first text and as its text after a stop, so the two always read the
// same.
QString StoppedCounterText() {
    return QCoreApplication::translate("ProgressReading", "Current: 1, Total: ...");
}

// A bar shows a position beyond its range as full or empty; Qt would ignore it.
void SetBarPosition(QProgressBar* bar, qint64 position) {
    // The position is clamped in 64 bits before it is narrowed, so a value beyond int cannot wrap;
    // with a range of 0..100, 250 shows as 100 and -5 as 0.
    bar->setValue(static_cast<int>(std::clamp<qint64>(position, bar->minimum(), bar->maximum())));
}

void SetBarRange(QProgressBar* bar, int minimum, int maximum) {
    // The old value is read before setRange and clamped back in afterwards. Shrinking a range of
    // 0..500 to 0..200 with the bar at 350 then leaves it full at 200, where the bar would
    // otherwise be reset.
    const int position = bar->value();
    bar->setRange(minimum, maximum);
    SetBarPosition(bar, position);
}

// The label is sized to its text at the given position, so captions need no fixed width.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top) {
    QLabel* label = CaptionLabel(parent, name, text);
    label->move(left, top);
    label->adjustSize();
    return label;
}

// The label is resized after the fitting, so its box follows the new lettering.
void FitCaption(QLabel* caption, int width) {
    FitLettering(caption, width);
    caption->adjustSize();
}

QProgressBar* MakeBar(QWidget* parent, const char* name, const QString& accessibleName, int top,
                      QLabel* caption) {
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(name);
    bar->setAccessibleName(accessibleName);
    // Both bars share x 80 and width 321; only their tops differ, each level with its caption.
    bar->setGeometry(80, top, 321, 17);
    bar->setTextVisible(false);
    // A range of 0..1 at 0 shows the bar empty until a real range arrives.
    bar->setRange(0, 1);
    bar->setValue(0);
    // The caption hands its mnemonic focus to the bar.
    caption->setBuddy(bar);
    return bar;
}

}  // namespace

// The hints give a fixed-size dialog with a title and a close button only; CustomizeWindowHint
// drops the other default title-bar buttons.
TfrmConverting::TfrmConverting(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmConverting");
    setWindowTitle(tr("Converting"));
    // A window of its own that waits on the main window: a dialog, not a
    // panel. Said before its name, as Qt keeps the first interface it makes.
    AnnounceClassAs("TfrmConverting", QAccessible::Dialog);
    setAccessibleName(tr("Converting"));
    // The height is the 205 of the background plus the 17 of the status bar, which sits at y 205.
    setFixedSize(435, 222);
    // Closing the dialog only hides it; it never ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Set on the dialog, this 11-pixel font passes to every child created below unless that child
    // sets its own.
    QFont font = this->font();
    font.setPixelSize(11);
    setFont(font);

    imgBackground = new QLabel(this);
    imgBackground->setObjectName("imgBackground");
    imgBackground->setGeometry(0, 0, 435, 205);
    imgBackground->setPixmap(ArtPixmap("ConvertingBackground", QSize(435, 205)));

    lblInfo = MakeLabel(this, "lblInfo", tr("Please wait . . ."), 16, 12);
    QFont infoFont = font;
    infoFont.setBold(true);
    infoFont.setPixelSize(13);
    lblInfo->setFont(infoFont);
    lblInfo->setStyleSheet("color: white;");
    // The label is sized again because its font changed after MakeLabel had sized it.
    lblInfo->adjustSize();

    lblCurConvertFileL = MakeLabel(this, "lblCurConvertFileL", tr("Current Convert File:"), 16, 44);
    FitCaption(lblCurConvertFileL, 100);
    lblCurFileName = new QLabel(this);
    lblCurFileName->setObjectName("lblCurFileName");
    // Starts at x 120, just right of the caption, which begins at 16 and is fitted into 100.
    lblCurFileName->setGeometry(120, 44, 281, 13);
    lblCurConvertFileL->setBuddy(lblCurFileName);
    // Under the file's name: the fit and loudness asked of it, if any.
    lblAsked = new QLabel(this);
    lblAsked->setObjectName("lblAsked");
    lblAsked->setGeometry(120, 57, 281, 13);

    lblTotalFile = MakeLabel(this, "lblTotalFile", tr("Total File:"), 16, 72);
    FitCaption(lblTotalFile, 60);
    // The bars sit at 71 and 95, a pixel or two above their captions at 72 and 97, so the two line
    // up.
    pbTotal = MakeBar(this, "pbTotal", tr("Total progress"), 71, lblTotalFile);
    lblCurprog = MakeLabel(this, "lblCurprog", tr("Current File:"), 16, 97);
    FitCaption(lblCurprog, 60);
    ProgressBar1 = MakeBar(this, "ProgressBar1", tr("Current file progress"), 95, lblCurprog);
    lblPercent = MakeLabel(this, "lblPercent", StoppedCounterText(), 16, 129);
    // Stays empty until ShowTimeLeft has an estimate.
    lblTimeLeft = MakeLabel(this, "lblTimeLeft", QString(), 16, 148);

    btnStop = new PictureButton("Stop", tr("Stop"), QSize(100, 25), this);
    btnStop->setObjectName("btnStop");
    btnStop->move(294, 126);
    ConnectCommand(btnStop, &QAbstractButton::clicked, this, &TfrmConverting::btnStopClick);

    statState = new QStatusBar(this);
    statState->setObjectName("statState");
    statState->setAccessibleName(tr("Encoder status"));
    statState->setSizeGripEnabled(false);
    statState->setGeometry(0, 205, 435, 17);
    statStatePanel = new QLabel(statState);
    statStatePanel->setObjectName("statStatePanel");
    statStatePanel->setMinimumWidth(50);
    // A stretch of 1 lets the single panel take the whole width of the status bar.
    statState->addWidget(statStatePanel, 1);

    tmrChanging = new QTimer(this);
    tmrChanging->setObjectName("tmrChanging");
    // The timer starts here and keeps ticking while the dialog is hidden, every 500 ms.
    tmrChanging->setInterval(500);
    ConnectCommand(tmrChanging, &QTimer::timeout, this, &TfrmConverting::tmrChangingTimer);
    tmrChanging->start();

    actRefreshProgress = new QAction(tr("Refresh progress"), this);
    actRefreshProgress->setObjectName("actRefreshProgress");
    // The action is not in any menu; ShowEncoderBlock triggers it.
    addAction(actRefreshProgress);
    ConnectCommand(actRefreshProgress, &QAction::triggered, this, &TfrmConverting::actRefreshProgressExecute);
}

void TfrmConverting::SetStatusText(const QString& text) {
    statusText = text;
    // The whole block is kept for ReadProgress, while the panel shows only its latest line.
    statStatePanel->setText(LatestLine(text));
}

void TfrmConverting::SetOwnerWindow(QWidget* owner) {
    ownerWindow = owner;
}

void TfrmConverting::ShowForFile(const TBatchFigures& latest) {
    figures = latest;
    lblAsked->setText(figures.Asked);
    // show() raises showEvent, and with it FormShow, only when the dialog was hidden. While the
    // dialog stays visible from file to file, this line is what empties the per-file bar.
    ProgressBar1->setValue(0);
    show();
    // Emitted again for every file, not only the first.
    Q_EMIT BatchRunning(true);
}

void TfrmConverting::HideAfterBatch() {
    hide();
    // The estimate is cleared so that the next batch does not open with a stale time.
    lblTimeLeft->clear();
    Q_EMIT BatchRunning(false);
}

void TfrmConverting::FinishFileBar(const TBatchFigures& latest) {
    figures = latest;
    // The range is set only when PerFileMaximum gives one; either way the bar is set to its
    // maximum.
    if (const auto maximum = PerFileMaximum(figures.Duration)) SetBarRange(ProgressBar1, 0, *maximum);
    ProgressBar1->setValue(ProgressBar1->maximum());
}

void TfrmConverting::ShowEncoderBlock(const QString& text, const TBatchFigures& latest) {
    figures = latest;
    SetStatusText(text);
    lblCurFileName->setText(figures.File);
    // The order matters. The status text must be stored before the refresh parses StatusText(),
    // and ShowTimeLeft reads the bar values the refresh has set.
    actRefreshProgress->trigger();
    ShowTimeLeft();
}

void TfrmConverting::ShowTimeLeft() {
    TBatchPace pace = figures.Pace;
    // Works on a copy, so figures.Pace is never changed. With 120 encoded seconds and the per-file
    // bar at 30 of 90, the pace gets 150 encoded and 60 left in this file.
    pace.EncodedSeconds += ProgressBar1->value();
    pace.CurrentFileSecondsLeft = ProgressBar1->maximum() - ProgressBar1->value();
    const std::optional<int64_t> left = BatchSecondsLeft(pace);
    // When BatchSecondsLeft gives nothing, the label is blanked rather than left stale.
    lblTimeLeft->setText(left ? tr("Time left: %1").arg(Text::FormatClock(*left)) : QString());
    lblTimeLeft->adjustSize();
}

void TfrmConverting::showEvent(QShowEvent* event) {
    if (ownerWindow) {
        // Both native windows must exist before the owner can be made the transient parent that
        // the dialog stays above.
        if (windowHandle() && ownerWindow->windowHandle())
            windowHandle()->setTransientParent(ownerWindow->windowHandle());
        // Centres the dialog on the owner's frame. An owner frame centred at (500,400) and a
        // dialog rect centred at (217,110) give a top-left of (283,290).
        move(ownerWindow->frameGeometry().center() - rect().center());
    }
    QWidget::showEvent(event);
    // Runs after the base handler, so every show restarts the spinner, the counter and both bars.
    FormShow();
}

void TfrmConverting::closeEvent(QCloseEvent* event) {
    // On No the dialog stays: the batch goes on, and the main window, which
    // is disabled meanwhile, has nothing else to show or stop it with.
    if (FormClose())
        event->accept();
    else
        event->ignore();
}

void TfrmConverting::FormShow() {
    // The spinner restarts on every show, as the header's SpinnerStep note requires.
    SpinnerStep = 0;
    lblCurFileName->setText(figures.File);
    lblPercent->setText(FirstCounterText(figures.CheckedCount));
    lblPercent->adjustSize();
    // Both bars go back to the empty 0..1 range until the first progress block sizes them.
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);
    pbTotal->setRange(0, 1);
    pbTotal->setValue(0);
}

void TfrmConverting::tmrChangingTimer() {
    SpinnerStep = NextSpinnerStep(SpinnerStep);
    // The busy text is built from the spinner step and the per-file bar's value.
    lblInfo->setText(SpinnerText(SpinnerStep, ProgressBar1->value()));
    lblInfo->adjustSize();
}

void TfrmConverting::actRefreshProgressExecute() {
    // The first block after a file's start only shows in the status bar.
    if (figures.RefreshCount <= 1) return;

    // ReadProgress gets the counts, the per-file bar's current value and maximum, the duration and
    // the stored status block. What it returns decides both bars and the counter.
    const TProgressAfter after = ReadProgress({figures.CheckedCount, figures.FilesDone, ProgressBar1->value(),
                                               ProgressBar1->maximum(), figures.Duration},
                                              StatusText());
    // The total range is set directly, and the position is then clamped into it.
    pbTotal->setRange(0, after.TotalMaximum);
    SetBarPosition(pbTotal, after.TotalPosition);
    lblPercent->setText(after.CounterText);
    lblPercent->adjustSize();
    // The per-file range is updated even when the block held no progress field; the old position
    // is clamped into it.
    SetBarRange(ProgressBar1, 0, after.PerFileMaximum);

    if (!after.Field.Found) return;
    // The position moves only when a field was found and a position came with it; otherwise it
    // keeps its clamped value.
    if (after.PerFilePosition) SetBarPosition(ProgressBar1, *after.PerFilePosition);
}

void TfrmConverting::btnStopClick() {
    // On No nothing changes and the batch goes on.
    if (!dialogs().askYesNo(ApplicationTitle(), tr("Are you sure you want to stop the work ? "))) return;
    EndBatch(true);
    ProgressBar1->setValue(0);
    // A range of 0..0 makes Qt draw the total bar as busy rather than as a fill.
    pbTotal->setRange(0, 0);
    pbTotal->setValue(0);
    lblPercent->setText(StoppedCounterText());
    lblPercent->adjustSize();
}

bool TfrmConverting::FormClose() {
    // Returns false on No, so closeEvent ignores the close and the dialog stays.
    if (!dialogs().askYesNo(ApplicationTitle(), tr("Are you sure to stop processing ?"))) return false;
    EndBatch(false);
    return true;
}

void TfrmConverting::EndBatch(bool byStopButton) {
    // The dialog hides before the signal, so receivers of StopAsked find it hidden.
    hide();
    Q_EMIT StopAsked(byStopButton);
}
