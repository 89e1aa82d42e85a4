#include "Platform/SystemActions.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFile>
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
        return QDBusConnection::systemBus().call(call).type() == QDBusMessage::ReplyMessage;
    }
};

class RecordedActions final : public SystemActions {
public:
    void openFolder(const QString& folder) override { record("openFolder\t" + folder); }
    void open(const QString& address) override { record("open\t" + address); }
    bool powerOff() override { return record("powerOff"); }

private:
    static bool record(const QString& line) {
        QFile file(QString::fromLocal8Bit(qgetenv(LogVariable)));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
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
