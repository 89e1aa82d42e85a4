#include "Platform/DesktopNotification.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

#include "Common/ApplicationTitle.h"

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");
// The key servers report when the notification itself is clicked; offering
// the action under it makes that click do the same as the button.
const QString DefaultAction = QStringLiteral("default");
// The server's own choice of how long the notification stays.
constexpr int ServerTimeout = -1;

}  // namespace

DesktopNotifier::DesktopNotifier(QObject* parent) : QObject(parent) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.connect(Service, Path, Interface, QStringLiteral("ActionInvoked"), this,
                SLOT(ActionInvoked(uint, QString)));
    bus.connect(Service, Path, Interface, QStringLiteral("NotificationClosed"), this,
                SLOT(NotificationClosed(uint, uint)));
}

void DesktopNotifier::Notify(const QString& summary, const QString& body, const QString& actionLabel,
                             std::function<void()> onAction) {
    action = std::move(onAction);
    shownId = 0;
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Notify"));
    // The desktop entry's name lets the server show the program's icon.
    QVariantMap hints{{QStringLiteral("desktop-entry"), QStringLiteral("movarin")}};
    call << ApplicationTitle() << 0U << QStringLiteral("movarin") << summary << body
         << QStringList{DefaultAction, actionLabel} << hints << ServerTimeout;
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &DesktopNotifier::TakeId);
}

void DesktopNotifier::TakeId(QDBusPendingCallWatcher* watcher) {
    const QDBusPendingReply<uint> reply = *watcher;
    if (reply.isValid()) shownId = reply.value();
    watcher->deleteLater();
}

void DesktopNotifier::ActionInvoked(uint id, const QString& actionKey) {
    if (id == 0 || id != shownId || actionKey != DefaultAction || !action) return;
    action();
}

void DesktopNotifier::NotificationClosed(uint id, uint /*reason*/) {
    if (id == shownId) shownId = 0;
}
