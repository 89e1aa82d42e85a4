/*
 * Runs the test program again as a child of dbus-run-session, marking the child through an
 * environment variable.
 */
#include "PrivateBus.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

const char* const PrivateBusVariable = "MOVARIN_TEST_PRIVATE_SESSION_BUS";

}  // namespace

bool UnderPrivateBus(int argc, char* argv[], int& exitCode) {
    // The marker is set only in the child, so the child runs its tests instead of starting another
    // bus.
    if (!qEnvironmentVariableIsEmpty(PrivateBusVariable)) return true;
    QCoreApplication app(argc, argv);
    QProcess run;
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(PrivateBusVariable, "1");
    run.setProcessEnvironment(environment);
    run.start("dbus-run-session", QStringList{"--", QCoreApplication::applicationFilePath()} +
                                      QCoreApplication::arguments().mid(1));
    // Waits with no time limit; a failed start or a crash gives exit code 1.
    exitCode = run.waitForFinished(-1) && run.exitStatus() == QProcess::NormalExit ? run.exitCode() : 1;
    return false;
}
