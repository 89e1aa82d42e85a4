#pragma once
// The main window's open dialog for source files (dlgOpenSourceFile): it
// remembers the files chosen last, which the remembered starting folder is
// taken from, also after a later cancel.
#include <QObject>
#include <QString>
#include <QStringList>

class TOpenSourceDialog : public QObject {
public:
    explicit TOpenSourceDialog(QObject* parent = nullptr);

    QString InitialDir;
    // The first file chosen the last time the dialog was not cancelled.
    QString FileName;
    QStringList Files;

    // Shows the dialog (several files, the source filters in order);
    // false when the user cancelled, which leaves FileName and Files alone.
    bool Execute();
};
