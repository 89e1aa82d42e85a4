/*
 * Reruns the current test function and data row in a new copy of this executable and gathers how
 * it ended. StartCurrentTestInChild launches the child; Finish then waits, kills it after the
 * timeout, and collects status, code and standard output.
 */
#include "ChildTestRun.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

void StartCurrentTestInChild(QProcess& child, const QProcessEnvironment& additions) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(additions);
    QString function = QString::fromLatin1(QTest::currentTestFunction());
    // QtTest accepts "function:tag" as an argument to run just that data row.
    if (const char* tag = QTest::currentDataTag(); tag && *tag) function += u':' + QString::fromUtf8(tag);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {function});
}

ChildTestRun Finish(QProcess& child, int timeoutMs) {
    ChildTestRun run;
    run.finished = child.waitForFinished(timeoutMs);
    if (!run.finished) {
        child.kill();
        child.waitForFinished();
    }
    run.crashed = child.exitStatus() != QProcess::NormalExit;
    run.exitCode = child.exitCode();
    run.output = child.readAllStandardOutput();
    return run;
}

ChildTestRun RunCurrentTestInChild(const QProcessEnvironment& additions, int timeoutMs) {
    QProcess child;
    StartCurrentTestInChild(child, additions);
    return Finish(child, timeoutMs);
}
