#include "Platform/KeyPreview.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

KeyPreview::KeyPreview(QWidget* window, Handler handler)
    : QObject(window), window(window), handler(std::move(handler)) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto* control = static_cast<QWidget*>(watched);
    if (control->window() != window) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const Press press{event, key->key(), key->modifiers(), key->timestamp()};
    if (press == shown && shownAt && control != shownAt && control->isAncestorOf(shownAt)) return false;
    shown = press;
    shownAt = control;
    const QPointer<QWidget> receiver = control;
    handler(*key);
    // A command may remove the control the key was meant for (an editor of
    // the list goes with its row); a key for a control that is gone ends here.
    return receiver.isNull();
}
