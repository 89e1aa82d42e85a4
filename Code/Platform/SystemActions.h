#pragma once
// The things the program does to the desktop on the user's behalf. With
// MOVARIN_SYSTEM_ACTIONS_LOG=FILE set, each appends one line to FILE instead
// of acting ("openFolder<TAB>folder", "open<TAB>address", "powerOff",
// "notify<TAB>summary<TAB>body<TAB>folder"), so tests and scripted runs never
// switch the machine off, open windows or show notifications.
#include <QString>

class SystemActions {
public:
    virtual ~SystemActions() = default;
    // Shows the folder in the desktop's file manager.
    virtual void openFolder(const QString& folder) = 0;
    // Hands a web address, a "mailto:" address or a file's absolute path to
    // the desktop's default handler, as it stands, and does not wait for it.
    // Whether the desktop could open it is not reported.
    virtual void open(const QString& address) = 0;
    // Asks logind to power the machine off; true when the request was accepted.
    virtual bool powerOff() = 0;
    // A desktop notification whose action shows `folder` as openFolder does.
    virtual void notify(const QString& summary, const QString& body, const QString& folder) = 0;
};

// The actions in force, chosen on every call: the recorder while
// MOVARIN_SYSTEM_ACTIONS_LOG is set, the desktop's otherwise.
SystemActions& systemActions();
