#pragma once
// TCustomProc, the program-wide conversion controller. Declared once here;
// its member functions are defined where the subsystem they serve lives.
#include <QString>
#include <QStringList>
#include <cstdint>

#include "Common/BatchRun.h"

class TConversionChoices;

class TCustomProc {
public:
    // A source row's trim and the output folder, from the choices as they
    // stand; the caller hands in the choices (the main window, or a test's
    // values), so no window is reached through a field of this object.
    QString TrimStartOf(TConversionChoices& choices, const QString& path);
    QString TrimDurationOf(const TConversionChoices& choices, const QString& path) const;
    QString PrepareOutputFolder(const TConversionChoices& choices) const;

    // Converts every checked row of the batch, one after the other: the
    // batch, made from the list and the choices, does the work.
    void ConvertAll(TBatchRun& batch);

    // The folder the open-files dialog starts in, remembered in the user
    // settings (Code/Shell); an empty folder is not remembered.
    QString LoadInitDir();
    void SaveInitDir(const QString& folder);
};

extern TCustomProc* CustomProc;
