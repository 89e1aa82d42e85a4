#pragma once
// The one way errors reach the user, and the way the windows wire their
// commands so that every error a command raises reaches the user that way.
#include <QObject>
#include <exception>

// Shows an error no handler dealt with: the message of a platform error as it
// stands, of any other error what it says, in a message box of kind 0. Only
// the text leaves the thread the error was raised on: raised on another
// thread, it is shown by the user-interface thread when that next processes
// events.
void ShowErrorBox(const std::exception& error);
// What an error says: a platform error's message as it stands, any other
// error's own text.
QString ErrorMessage(const std::exception& error);

// Runs a command; an error it raises is shown with ShowErrorBox and goes no
// further, and the program goes on.
template <typename Command>
void RunCommand(Command&& command) {
    try {
        command();
    } catch (const std::exception& error) {
        ShowErrorBox(error);
    }
}

// Connects a window's handler to a signal, as QObject::connect does. Qt lets
// no error pass back through its delivery of a signal, so an error the
// handler raises is shown before the handler returns to Qt, as the
// application's error handler shows the errors of event handlers.
template <typename Sender, typename Signal, typename Receiver, typename... Args>
QMetaObject::Connection ConnectCommand(const Sender* sender, Signal signal, Receiver* receiver,
                                       void (Receiver::*handler)(Args...),
                                       Qt::ConnectionType type = Qt::AutoConnection) {
    return QObject::connect(
        sender, signal, receiver,
        [receiver, handler](Args... args) { RunCommand([&] { (receiver->*handler)(args...); }); }, type);
}
