#pragma once
// The application object. Its notify override is the program's default error
// handler: an error that leaves an event handler uncaught is shown to the user
// in an error box and the program goes on with the next event.
#include <QApplication>
#include <exception>

class MovarinApplication final : public QApplication {
public:
    // Sets the application title and the number format the encoders and the
    // player expect.
    MovarinApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// The one way errors reach the user: the message of a platform error as it
// stands, of any other error what it says, in a message box of kind 0. Only
// the text leaves the thread the error was raised on: raised on another
// thread, it is shown by the user-interface thread when that next processes
// events.
void ShowErrorBox(const std::exception& error);
