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
    // Converts every checked row of the batch, one after the other: the
    // batch, made from the list and the choices, does the work.
    void ConvertAll(TBatchRun& batch);

    // The folder the open-files dialog starts in, remembered in the user
    // settings (Code/Shell); an empty folder is not remembered.
    QString LoadInitDir();
    void SaveInitDir(const QString& folder);
};

extern TCustomProc* CustomProc;
