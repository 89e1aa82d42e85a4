#include "Sources/OpenSourceDialog.h"

#include "Platform/Dialogs.h"
#include "Sources/SourceFileTypes.h"

TOpenSourceDialog::TOpenSourceDialog(QObject* parent) : QObject(parent) {
    setObjectName("dlgOpenSourceFile");
}

bool TOpenSourceDialog::Execute() {
    const QStringList chosen = dialogs().openFiles(QStringLiteral("Open"), InitialDir, SourceFileFilters());
    if (chosen.isEmpty()) return false;
    Files = chosen;
    FileName = chosen.first();
    return true;
}
