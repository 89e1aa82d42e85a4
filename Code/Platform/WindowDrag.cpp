/*
 * Lets the user drag a frameless window by its own mouse events, through a filter installed on
 * that window. A left press first asks the window system to move the window; only when that is
 * refused does the filter keep the press offset and move the window itself on each left-button
 * move until release.
 */
#include "Platform/WindowDrag.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

WindowDrag::WindowDrag(QWidget* window) : QObject(window), window(window) {
    window->installEventFilter(this);
}

bool WindowDrag::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) return false;
            QWindow* handle = window->windowHandle();
            // Following is true when there is no native handle yet or startSystemMove is refused.
            following = !(handle && handle->startSystemMove());
            // With a press at global (500,300) and the window at (400,250), grip is (100,50); a
            // move to (520,310) then puts the window at (420,260).
            grip = mouse->globalPosition().toPoint() - window->pos();
            return true;
        }
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (!following || !(mouse->buttons() & Qt::LeftButton)) return false;
            window->move(mouse->globalPosition().toPoint() - grip);
            return true;
        }
        case QEvent::MouseButtonRelease:
            following = false;
            // Returning false lets the release still reach the window's own handling.
            return false;
        default:
            return false;
    }
}
