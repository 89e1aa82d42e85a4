/*
 * Connects a later start to the window already running. OfferRunningWindow exports a
 * TRunningWindowService at the bus path "/" and claims the desktop id as the service name.
 * HandToRunningWindow calls that service's OpenFiles with the files as encoded URL text and waits
 * up to five seconds for the answer. The service answers at once and queues the open on the
 * window's event loop.
 */
#include "Shell/RunningWindow.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QTimer>

#include "Shell/UnitConvert.h"

namespace {

const QString ObjectPath = QStringLiteral("/");
const QString OpenFilesCall = QStringLiteral("OpenFiles");
// The running window answers before it reads the files, so only a hung
// program takes longer; then this start opens its own window instead.
constexpr int AnswerWaitMs = 5000;

// The desktop entry's id, which the program sets at start: one name per
// installed product.
QString ServiceName() {
    return QGuiApplication::desktopFileName();
}

}  // namespace

TRunningWindowService::TRunningWindowService(TfrmMainForm* window) : QObject(window), window(window) {}

bool TRunningWindowService::OpenFiles(const QStringList& urls) {
    if (!window->isEnabled()) return false;
    QList<QUrl> files;
    for (const QString& url : urls) files << QUrl(url);
    // Deferred to the event loop so the bus reply goes out before the files are read; the list is
    // captured by value because urls lives only for this call.
    QTimer::singleShot(0, window, [target = window, files] {
        target->raise();
        target->activateWindow();
        target->OpenFiles(files);
    });
    return true;
}

bool OfferRunningWindow(TfrmMainForm* window) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || ServiceName().isEmpty()) return false;
    auto* service = new TRunningWindowService(window);
    // If an earlier start holds the name, the exported object is withdrawn and deleted, so this
    // window offers nothing.
    if (!bus.registerObject(ObjectPath, service, QDBusConnection::ExportAllInvokables) ||
        !bus.registerService(ServiceName())) {
        bus.unregisterObject(ObjectPath);
        delete service;
        return false;
    }
    return true;
}

bool HandToRunningWindow(const QList<QUrl>& files) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (files.isEmpty() || !bus.isConnected() || ServiceName().isEmpty()) return false;
    if (!bus.interface()->isServiceRegistered(ServiceName())) return false;
    QStringList urls;
    for (const QUrl& file : files) urls << file.toString(QUrl::FullyEncoded);
    QDBusMessage call = QDBusMessage::createMethodCall(ServiceName(), ObjectPath, QString(), OpenFilesCall);
    call << urls;
    const QDBusMessage answer = bus.call(call, QDBus::Block, AnswerWaitMs);
    // An error reply, a timeout or a false answer all count as not taken; value(0) gives false
    // when the reply carries no argument.
    return answer.type() == QDBusMessage::ReplyMessage && answer.arguments().value(0).toBool();
}
