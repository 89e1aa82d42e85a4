#pragma once
// The application object. Its notify override is the program's default error
// handler: an error that leaves an event handler uncaught is shown to the user
// in the error box (ShowErrorBox) and the program goes on with the next
// event. Handlers connected to signals are wired with ConnectCommand, which
// shows their errors the same way before they could reach Qt's signal
// delivery.
#include <QApplication>

class MovarinApplication final : public QApplication {
public:
    // Sets the application title and the number format the encoders and the
    // player expect.
    MovarinApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
