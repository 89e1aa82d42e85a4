#pragma once
// Behaviour that ends the process (the close sequence, a shutdown request) is
// tested in a child process: the test executable runs the current test
// function, and its data row, once more, with environment variables added
// that tell the function it is the child.
#include <QByteArray>
#include <QProcessEnvironment>

class QProcess;

struct ChildTestRun {
    bool finished = false;  // ended within the time allowed
    bool crashed = false;
    int exitCode = -1;
    QByteArray output;  // standard output

    // The child returned from the test function and QtTest reported on it,
    // which a child whose process ended inside the function never does.
    bool reportedResults() const { return output.contains("Totals:"); }
};

ChildTestRun RunCurrentTestInChild(const QProcessEnvironment& additions, int timeoutMs = 60000);

// Starts such a child in `child` without waiting for it, so that several can
// run at once; Finish waits for it and reports it.
void StartCurrentTestInChild(QProcess& child, const QProcessEnvironment& additions);
ChildTestRun Finish(QProcess& child, int timeoutMs);
