#pragma once
// A window's key preview: every key pressed anywhere in the window is shown
// to the window's handler before the focused control gets it, and the
// control still gets it afterwards. It watches the application's events, so
// it sees the keys of every control of the window, also of those that filter
// their own keys (the source list) or keep them (a combo, an edit box).
#include <QObject>
#include <QPointer>
#include <functional>

class QKeyEvent;
class QWidget;

class KeyPreview : public QObject {
public:
    using Handler = std::function<void(const QKeyEvent& key)>;

    // Owned by `window`; stops watching when the window goes.
    KeyPreview(QWidget* window, Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window;
    Handler handler;
    // The key press last shown to the handler and the control it was sent
    // to. A key a control leaves unused travels on to the control's parents
    // as the same event, and is not shown again; the next key may come in an
    // event at the same address, but not with the same key, keys held and
    // time.
    struct Press {
        const QEvent* event = nullptr;
        int key = 0;
        Qt::KeyboardModifiers held;
        quint64 time = 0;
        bool operator==(const Press&) const = default;
    };
    Press shown;
    QPointer<QWidget> shownAt;
};
