/*
 * Queues a zero-delay check that rejects whatever modal QDialog is active once the event loop next
 * runs, recording it in a shared result.
 */
#include "ModalDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

std::shared_ptr<ModalDialogSeen> RejectNextModalDialog() {
    auto seen = std::make_shared<ModalDialogSeen>();
    // If no modal dialog is up by then, nothing is recorded and shown stays false.
    QTimer::singleShot(0, [seen] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            seen->shown = true;
            seen->title = dialog->windowTitle();
            seen->parent = dialog->parentWidget();
            dialog->reject();
        }
    });
    return seen;
}
