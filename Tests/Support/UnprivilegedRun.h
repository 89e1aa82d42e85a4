#pragma once
// Cases that rely on file permissions prove nothing as root, who may write
// anywhere; CI runs as root. There the case runs again in a child process
// that has dropped to the unprivileged user "nobody", and the parent passes
// only when the child did.
#include <QObject>
#include <QString>
#include <functional>

// As root: runs the current test function (and data row) in a child process
// as "nobody", fails the case when the child did not pass, and returns true;
// the caller then returns at once. Skips the case, saying why, where no
// unprivileged user can be had. Returns false when the process is not root:
// the caller goes on and runs the case itself.
// `test` is the running test object, whose class alone the child runs.
bool RunUnprivilegedInstead(const QObject& test);

// For an executable of several test classes: false for a class that the child
// process of another class's case must not run.
bool RunsInThisProcess(const QObject& test);

// For a test that starts a program itself: makes a folder and the folders
// above it up to `top` passable for "nobody", and the folder writable.
bool OpenFolderToUnprivileged(const QString& folder);

// What a child process does before it runs its program: drops root to
// "nobody", or ends with ExitCannotDrop when that fails. Made in the parent,
// since a forked child may only make the system calls themselves.
std::function<void()> DropToUnprivilegedUser();
inline constexpr int ExitCannotDrop = 77;
