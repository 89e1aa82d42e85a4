#pragma once
// Every dialog the program shows goes through this one interface, so tests can
// install a scripted implementation that records what was shown and answers.
#include <QString>
#include <QStringList>

#include "Platform/FileDialogSize.h"

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // kind: 0 error, 1 warning, 2 question, 3 information; one OK button each.
    // Returns false when no box could be shown.
    virtual bool messageBox(const QString& caption, const QString& text, int kind) = 0;
    // Returns false when the user cancelled; value holds the default on entry.
    virtual bool inputBox(const QString& caption, const QString& prompt, QString& value) = 0;
    // Full paths of the chosen files; empty when the user cancelled. Each
    // filter is "description (patterns)", the patterns separated by blanks;
    // the dialog shows the description only.
    virtual QStringList openFiles(const QString& caption, const QString& startFolder,
                                  const QStringList& filters) = 0;
    // The chosen folder; empty when the user cancelled.
    virtual QString chooseFolder(const QString& caption, const QString& startFolder) = 0;
    // A plain question with the buttons Yes and No and no icon; true on Yes.
    // An implementation that cannot ask answers No.
    virtual bool askYesNo(const QString& caption, const QString& question) {
        (void)caption;
        (void)question;
        return false;
    }
};

// The dialogs in force: the real ones unless a test installed its own.
Dialogs& dialogs();
// Installs a replacement (not owned); nullptr restores the real dialogs.
void setDialogs(Dialogs* replacement);
// Where the desktop's file dialogs keep the size the user gave them; an
// empty store keeps nothing, and each opens at its opening size.
void setFileDialogSizeStore(FileDialogSizeStore store);
