#pragma once
// A desktop notification with one action, sent to the session's notification
// server (org.freedesktop.Notifications). Sending never waits for the server:
// without one, or when it does not answer, nothing is shown and nothing waits.
#include <QObject>
#include <QString>
#include <functional>

class QDBusPendingCallWatcher;

class DesktopNotifier : public QObject {
    Q_OBJECT

public:
    explicit DesktopNotifier(QObject* parent = nullptr);

    // Shows the notification; `onAction` runs on this thread when the user
    // chooses its action (or clicks the notification itself, which servers
    // report as the "default" action). A later notification replaces what
    // the earlier one would have done.
    void Notify(const QString& summary, const QString& body, const QString& actionLabel,
                std::function<void()> onAction);

private Q_SLOTS:
    void ActionInvoked(uint id, const QString& actionKey);
    void NotificationClosed(uint id, uint reason);

private:
    void TakeId(QDBusPendingCallWatcher* watcher);

    uint shownId = 0;
    std::function<void()> action;
};
