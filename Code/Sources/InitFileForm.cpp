/*
 * A frameless modal wait window. The owner hands it paths and an adding function; showing it
 * starts a one-shot 300 ms timer that runs the adding function and then closes the window.
 * Meanwhile a 1000 ms timer turns a spinner in the label.
 */
#include "Sources/InitFileForm.h"

#include "Common/Controls.h"
#include "Platform/ErrorBox.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScopeGuard>
#include <QTimer>
#include <QVBoxLayout>

TFrmInitFileForm* FrmInitFileForm = nullptr;

TFrmInitFileForm::TFrmInitFileForm(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName("FrmInitFileForm");
    setAccessibleName(tr("Reading file information"));
    setModal(true);
    setFixedSize(273, 45);

    auto* pnlSkin = new QFrame(this);
    pnlSkin->setObjectName("pnlSkin");
    pnlSkin->setStyleSheet(
        "#pnlSkin { border: 1px solid rgb(119, 192, 46);"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(74, 78, 90), stop:1 rgb(36, 38, "
        "46)); }");
    lblInfo = CaptionLabel(pnlSkin, "lblInfo", tr("Reading file information..."));
    lblInfo->setAlignment(Qt::AlignCenter);
    lblInfo->setAttribute(Qt::WA_TranslucentBackground);
    QFont font = lblInfo->font();
    font.setBold(true);
    lblInfo->setFont(font);
    lblInfo->setStyleSheet("color: white; background: transparent;");
    auto* inner = new QVBoxLayout(pnlSkin);
    inner->addWidget(lblInfo);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(pnlSkin);

    const auto timer = [this](const char* name, int interval, void (TFrmInitFileForm::*tick)()) {
        auto* made = new QTimer(this);
        made->setObjectName(name);
        made->setInterval(interval);
        ConnectCommand(made, &QTimer::timeout, this, tick);
        return made;
    };
    Timer1 = timer("Timer1", 1000, &TFrmInitFileForm::Timer1Timer);
    Timer2 = timer("Timer2", 300, &TFrmInitFileForm::Timer2Timer);
}

TFrmInitFileForm::~TFrmInitFileForm() {
    // The global pointer is cleared only while it still names this window, so a newer one stays
    // registered.
    if (FrmInitFileForm == this) FrmInitFileForm = nullptr;
}

void TFrmInitFileForm::SetFileList(const QStringList& paths, std::function<void(const QStringList&)> add) {
    fileList = paths;
    addFiles = std::move(add);
}

void TFrmInitFileForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centres on the parent's top-level window, not on the parent itself.
    if (parentWidget()) move(parentWidget()->window()->geometry().center() - rect().center());
    // Each showing restarts the spinner at its first sign.
    step = 1;
    Timer1->start();
    Timer2->start();
}

void TFrmInitFileForm::hideEvent(QHideEvent* event) {
    // Timer2 is left to stop itself after its single tick.
    Timer1->stop();
    QDialog::hideEvent(event);
}

void TFrmInitFileForm::Timer1Timer() {
    QCoreApplication::processEvents();
    // The step cycles 2, 3, 4, 1, so the first tick shows "/" and every fourth tick shows "|"
    // again.
    if (++step > 4) step = 1;
    static const char* const signs[] = {"|", "/", "-", "\\"};
    lblInfo->setText(QStringLiteral("Installing File...  ") + QLatin1String(signs[step - 1]));
}

void TFrmInitFileForm::Timer2Timer() {
    QCoreApplication::processEvents();
    // Stopped before the work, so the work runs once per showing even if it lasts longer than the
    // interval.
    Timer2->stop();
    // The window goes away whatever happens; an error still reaches the
    // application's error report afterwards.
    const auto closeWindow = qScopeGuard([this] { close(); });
    if (addFiles) addFiles(fileList);
}
