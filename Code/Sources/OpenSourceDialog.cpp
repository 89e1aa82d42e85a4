/*
 * Wraps the platform's multi-file open dialog and keeps the last accepted choice in FileName and
 * Files.
 */
#include "Sources/OpenSourceDialog.h"

#include <QCoreApplication>

#include "Platform/Dialogs.h"
#include "Sources/SourceFileTypes.h"

TOpenSourceDialog::TOpenSourceDialog(QObject* parent) : QObject(parent) {
    setObjectName("dlgOpenSourceFile");
}

bool TOpenSourceDialog::Execute() {
    const QStringList chosen = dialogs().openFiles(QCoreApplication::translate("TOpenSourceDialog", "Open"), InitialDir, SourceFileFilters());
    // An empty list means the user cancelled.
    if (chosen.isEmpty()) return false;
    Files = chosen;
    FileName = chosen.first();
    return true;
}
