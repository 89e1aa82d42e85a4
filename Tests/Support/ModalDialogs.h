#pragma once
// Modal dialogs a test makes the code under test open: noted and rejected as
// soon as they are up, so the test goes on.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

struct ModalDialogSeen {
    bool shown = false;
    QString title;
    QPointer<QWidget> parent;
};

// The next modal dialog is noted (its title and parent) and rejected as soon
// as the event loop runs with it up.
std::shared_ptr<ModalDialogSeen> RejectNextModalDialog();
