/*
 * Provides two implementations of SystemActions and picks one on each call. The desktop one hands
 * folders and addresses to QDesktopServices, asks logind over the system D-Bus to power off, and
 * shows notifications through a notifier made on first use. The recording one only appends one
 * tab-separated line per action to the file named by the environment variable. Both live as
 * function statics until the program ends, so setting or clearing the variable at run time
 * switches between them without making anything new.
 */
#include "Platform/SystemActions.h"

#include "Platform/DesktopNotification.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFile>
#include <QPointer>
#include <QUrl>

namespace {

const char* const LogVariable = "MOVARIN_SYSTEM_ACTIONS_LOG";

class DesktopActions final : public SystemActions {
public:
    void openFolder(const QString& folder) override {
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    }

    void open(const QString& address) override {
        const QUrl url = address.startsWith(u'/') ? QUrl::fromLocalFile(address) : QUrl(address);
        QDesktopServices::openUrl(url);
    }

    // polkit decides whether this user may; the request is not interactive.
    bool powerOff() override {
        QDBusMessage call =
            QDBusMessage::createMethodCall("org.freedesktop.login1", "/org/freedesktop/login1",
                                           "org.freedesktop.login1.Manager", "PowerOff");
        call << false;
        // The call blocks until logind replies; an error reply, or no reachable system bus, gives
        // false.
        return QDBusConnection::systemBus().call(call).type() == QDBusMessage::ReplyMessage;
    }

    void notify(const QString& summary, const QString& body, const QString& folder) override {
        // Made on first use and owned by the application: it listens on the
        // session bus, which needs the application to exist.
        static QPointer<DesktopNotifier> notifier;
        // The QPointer turns null if the application deletes the notifier, so a later call makes a
        // new one instead of using a dangling pointer.
        if (!notifier) notifier = new DesktopNotifier(QCoreApplication::instance());
        notifier->Notify(summary, body, QCoreApplication::translate("SystemActions", "Open folder"),
                         [this, folder] { openFolder(folder); });
    }
};

class RecordedActions final : public SystemActions {
public:
    void openFolder(const QString& folder) override { record("openFolder\t" + folder); }
    void open(const QString& address) override { record("open\t" + address); }
    // The result is whether the line was written, so a test sees the same true or false contract
    // as the desktop.
    bool powerOff() override { return record("powerOff"); }
    void notify(const QString& summary, const QString& body, const QString& folder) override {
        record("notify\t" + summary + "\t" + body + "\t" + folder);
    }

private:
    // The file is opened and closed for every line, so each record is on disk before the next
    // action; a path that cannot be opened drops the line, silently for the void actions.
    static bool record(const QString& line) {
        QFile file(QString::fromLocal8Bit(qgetenv(LogVariable)));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
        // The text written is never empty because of the newline, so a count above zero means the
        // write took place.
        return file.write((line + "\n").toUtf8()) > 0;
    }
};

}  // namespace

SystemActions& systemActions() {
    static DesktopActions desktop;
    static RecordedActions recorded;
    if (qEnvironmentVariableIsSet(LogVariable)) return recorded;
    return desktop;
}
