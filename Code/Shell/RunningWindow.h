#pragma once
// One window takes the files of later starts: the first program started in a
// desktop session offers its main window on the session bus under the
// program's id, and a later start that names files hands them over there and
// ends, so "Open with" adds to the list the user already has. A start without
// files opens a window of its own, as several windows may run side by side.
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

class TfrmMainForm;

// The object the running program offers on the bus. Its one call is meant
// for the program's own later starts.
class TRunningWindowService : public QObject {
    Q_OBJECT

public:
    explicit TRunningWindowService(TfrmMainForm* window);

    // Takes the files (URLs as text) into the window's list and answers at
    // once, before they are read, so a slow read or a warning box in this
    // window does not keep the caller waiting. While a batch runs the list is
    // not to change, so the files are refused and the caller keeps them.
    Q_INVOKABLE bool OpenFiles(const QStringList& urls);

private:
    TfrmMainForm* window;
};

// Offers `window` on the session bus, if no other program of the session
// offers one yet and a session bus is there; returns whether it was offered.
bool OfferRunningWindow(TfrmMainForm* window);

// Hands the files to the window a program of this session offers; true when
// that window took them. False without a bus, without such a program, when it
// does not answer in time, or when it refused them.
bool HandToRunningWindow(const QList<QUrl>& files);
