#pragma once
// Dragging a frameless window by its ground. A left press that reaches the
// window (on its own picture, or on a child that leaves presses to it, such
// as a label) hands the move to the window system with
// QWindow::startSystemMove, which X11 window managers and Wayland
// compositors both offer. Where the window system has no move of its own (an
// X server without a window manager), the window follows the mouse itself
// until the button is released.
#include <QObject>
#include <QPoint>

class QWidget;

class WindowDrag : public QObject {
public:
    // Watches `window`'s own mouse events; owned by the window.
    explicit WindowDrag(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window;
    bool following = false;
    QPoint grip;  // the pressed point, from the window's top left corner
};
