/*
 * Reruns a permission-dependent test case as the user "nobody" when the tests run as root. The
 * parent starts this same executable with the case's name, marks the child through an environment
 * variable and drops privileges in the child before exec. It then turns the child's exit code and
 * output into a pass, a failure or a skip.
 */
#include "UnprivilegedRun.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace {

// Set in the child, so the case runs there instead of starting another child.
const char* const UnprivilegedChild = "MOVARIN_UNPRIVILEGED_CHILD";
constexpr int ChildTimeoutMs = 120000;

struct Unprivileged {
    // 65534 is used when no "nobody" entry exists.
    uid_t uid = 65534;
    gid_t gid = 65534;
};

Unprivileged Nobody() {
    Unprivileged nobody;
    if (const passwd* entry = ::getpwnam("nobody")) {
        nobody.uid = entry->pw_uid;
        nobody.gid = entry->pw_gid;
    }
    return nobody;
}

}  // namespace

std::function<void()> DropToUnprivilegedUser() {
    const Unprivileged nobody = Nobody();
    return [nobody] {
        // Supplementary groups and the gid are dropped before the uid, because a process that is
        // no longer root cannot change them afterwards. Still having euid 0 after all three calls
        // counts as a failed drop.
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody.gid) != 0 || ::setuid(nobody.uid) != 0 ||
            ::geteuid() == 0)
            ::_exit(ExitCannotDrop);
    };
}

bool OpenFolderToUnprivileged(const QString& folder) {
    // Sets mode 0777 on the given folder only.
    return QFile::setPermissions(
        folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                    QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                    QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
}

bool RunsInThisProcess(const QObject& test) {
    const QByteArray only = qgetenv(UnprivilegedChild);
    // With no marker every class runs; in a child only the class named by the marker runs.
    return only.isEmpty() || only == test.metaObject()->className();
}

bool RunUnprivilegedInstead(const QObject& test) {
    // Not root, or already the child: the caller runs the case itself.
    if (::geteuid() != 0 || qEnvironmentVariableIsSet(UnprivilegedChild)) return false;

    QString function = QString::fromLatin1(QTest::currentTestFunction());
    // A data row is appended as "function:tag", the form QTest takes on the command line to run a
    // single row.
    if (const char* tag = QTest::currentDataTag(); tag && *tag) function += u':' + QString::fromUtf8(tag);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(UnprivilegedChild, QString::fromLatin1(test.metaObject()->className()));
    // Nothing of root's may be written by the child: it keeps to /tmp.
    environment.insert("HOME", "/tmp");
    // The child runs under a different user, so root's runtime folder is left out.
    environment.remove("XDG_RUNTIME_DIR");

    QProcess child;
    child.setProcessEnvironment(environment);
    child.setWorkingDirectory("/");
    child.setChildProcessModifier(DropToUnprivilegedUser());
    child.start(QCoreApplication::applicationFilePath(), {function});
    const bool finished = child.waitForFinished(ChildTimeoutMs);
    if (!finished) {
        child.kill();
        // After a kill the second wait only reaps the process; finished stays false, so the case
        // fails.
        child.waitForFinished();
    }
    const QByteArray output = child.readAllStandardOutput() + child.readAllStandardError();
    if (finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == ExitCannotDrop) {
        QTest::qSkip("root cannot drop to the user \"nobody\" here, and permissions do not bind root",
                     __FILE__, __LINE__);
        return true;
    }
    const bool passed = finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
                        !output.contains("SKIP   : ");
    if (!passed) qWarning().noquote() << QString::fromLocal8Bit(output);
    QTest::qVerify(passed, "the case as the user \"nobody\"", "the child did not pass", __FILE__, __LINE__);
    return true;
}
