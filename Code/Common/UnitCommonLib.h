#pragma once
// TCommonLib, the program-wide general-purpose object. The class is declared once here; its
// member functions are defined in the folder of the subsystem they serve, so
// the widget-free ones link into that folder's core library and the others
// into its gui library.
#include <QString>
#include <QStringList>
#include <cstdint>

class TCommonLib {
public:
    TCommonLib();

    QString ExeFolder;  // the program folder, with its trailing "/"

    // A message box captioned with the application title; kind 0 error,
    // 1 warning, 2 question, 3 information. False when nothing was shown.
    // Static: the application's error handler shows errors with it also
    // before the program-wide objects exist.
    static bool ShowMessageBox(const QString& message, int kind);

    // Gives the memory the process no longer uses back to the system, then
    // lets pending events run (Code/Shell). Static: the main window's timer
    // calls it from the window's creation on, before the program-wide
    // objects exist.
    static void TrimWorkingSet();

    // The after-batch actions.
    void OpenFolderInExplorer(const QString& folder);
    // Asks for the power-off; false, after telling the user, when the
    // system refused it.
    bool ShutdownComputer();
    void EnableShutdownPrivilege();
    bool PowerOffWindows();
    // The warning for a conversion started with an empty list.
    bool WarnEmptyList() const;

    // Custom profiles (Code/Options): a file of the Config folder, read afresh.
    QStringList ReadProfileNames(const QString& fileName) const;
    QString ReadProfileValue(const QString& fileName, const QString& name) const;

    // The output folder chooser (Code/Shell): the folder to use from now on.
    QString ChooseOutputFolder(const QString& current) const;

    // Source list (Code/Sources): reading a file's size and dropping repeated
    // paths. The list's rows, its probe and the preview are the two panels' own.
    int64_t ReadFileSize(const QString& path) const;
    QStringList RemoveDuplicatePaths(const QStringList& paths) const;
};

extern TCommonLib* CommonLib;
