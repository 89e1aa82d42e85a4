// The desktop notification: what the notification server is asked to show,
// and that only the user's choice of this notification's action runs it. A
// stand-in server answers on a session bus of the test's own.
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QtTest>

#include "Platform/DesktopNotification.h"
#include "PrivateBus.h"

namespace {

const char* const Service = "org.freedesktop.Notifications";
const char* const Path = "/org/freedesktop/Notifications";
const char* const Interface = "org.freedesktop.Notifications";

}  // namespace

// Takes notifications as a desktop's server would and numbers them.
class StandInServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Shown {
        QString app;
        uint replaces = 0;
        QString summary;
        QString body;
        QStringList actions;
        QString desktopEntry;
        uint id = 0;
    };
    QList<Shown> shown;

    explicit StandInServer(QDBusConnection bus) : bus(std::move(bus)) {}

    // What the server sends when the user picks an action or the
    // notification goes.
    void Invoke(uint id, const QString& key) { Send("ActionInvoked", {id, key}); }
    void Close(uint id) { Send("NotificationClosed", {id, 2U}); }

public Q_SLOTS:
    uint Notify(const QString& app, uint replaces, const QString& /*icon*/, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints, int /*timeout*/) {
        shown.append({app, replaces, summary, body, actions, hints.value("desktop-entry").toString(),
                      100U + static_cast<uint>(shown.size())});
        return shown.last().id;
    }

private:
    void Send(const char* signal, const QVariantList& arguments) {
        QDBusMessage message = QDBusMessage::createSignal(Path, Interface, signal);
        message.setArguments(arguments);
        QVERIFY(bus.send(message));
    }

    QDBusConnection bus;
};

class DesktopNotificationTest : public QObject {
    Q_OBJECT

    std::unique_ptr<StandInServer> server;

private Q_SLOTS:
    void init() {
        // The server has a connection of its own, so every call and signal
        // really crosses the bus.
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "stand-in-server");
        QVERIFY(bus.isConnected());
        server = std::make_unique<StandInServer>(bus);
        QVERIFY(bus.registerObject(Path, server.get(), QDBusConnection::ExportAllSlots));
        QVERIFY(bus.registerService(Service));
    }

    void cleanup() {
        QDBusConnection bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, "stand-in-server"));
        bus.unregisterService(Service);
        bus.unregisterObject(Path);
        server.reset();
        QDBusConnection::disconnectFromBus("stand-in-server");
    }

    void theServerIsAskedToShowTheTextAndTheAction() {
        DesktopNotifier notifier;
        notifier.Notify("Conversion finished", "2 files converted, 1 failed.", "Open folder", [] {});
        QTRY_COMPARE(server->shown.size(), 1);
        const StandInServer::Shown& shown = server->shown.first();
        QCOMPARE(shown.app, QString("Movarin"));
        QCOMPARE(shown.replaces, 0U);
        QCOMPARE(shown.summary, QString("Conversion finished"));
        QCOMPARE(shown.body, QString("2 files converted, 1 failed."));
        QCOMPARE(shown.actions, (QStringList{"default", "Open folder"}));
        QCOMPARE(shown.desktopEntry, QString("movarin"));
    }

    // Servers send every client the actions and closings of every
    // notification; only a choice made on this one runs its action.
    void onlyThisNotificationsActionRunsIt() {
        DesktopNotifier notifier;
        int runs = 0;
        notifier.Notify("Conversion finished", "1 file converted.", "Open folder", [&] { ++runs; });
        QTRY_COMPARE(server->shown.size(), 1);
        const uint id = server->shown.first().id;
        // The notifier learns its id from the reply: the watcher of the call
        // goes once the reply is taken.
        QTRY_VERIFY(notifier.findChildren<QDBusPendingCallWatcher*>().isEmpty());

        server->Invoke(id + 1, "default");  // another program's notification
        server->Invoke(id, "other-key");
        QTest::qWait(200);
        QCOMPARE(runs, 0);

        server->Invoke(id, "default");
        QTRY_COMPARE(runs, 1);

        // One sender's signals arrive in the order it sent them: the closing
        // is taken before the action that follows it.
        server->Close(id);
        server->Invoke(id, "default");  // a server reusing the number later
        QTest::qWait(200);
        QCOMPARE(runs, 1);
    }

    // A later notification takes over: the earlier one's action no longer runs.
    void aLaterNotificationReplacesTheEarliersAction() {
        DesktopNotifier notifier;
        QStringList ran;
        notifier.Notify("Conversion finished", "1 file converted.", "Open folder", [&] { ran << "first"; });
        QTRY_COMPARE(server->shown.size(), 1);
        notifier.Notify("Conversion finished", "3 files converted.", "Open folder", [&] { ran << "second"; });
        QTRY_COMPARE(server->shown.size(), 2);
        QTRY_VERIFY(notifier.findChildren<QDBusPendingCallWatcher*>().isEmpty());
        server->Invoke(server->shown.first().id, "default");
        server->Invoke(server->shown.last().id, "default");
        QTRY_COMPARE(ran, QStringList{"second"});
        QTest::qWait(200);
        QCOMPARE(ran, QStringList{"second"});
    }
};

int main(int argc, char* argv[]) {
    if (int exitCode = 0; !UnderPrivateBus(argc, argv, exitCode)) return exitCode;
    QCoreApplication app(argc, argv);
    DesktopNotificationTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktopNotification.moc"
