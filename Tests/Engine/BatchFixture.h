#pragma once
// What a test of whole batches stands on, made in this order and freed in
// reverse: a temporary program folder, which also takes the record of the
// system actions so that nothing of a batch acts on the machine; the
// program's windows converting into Out/ of the program folder in force; the
// guard that keeps the test to its own processes; and scripted dialogs.
#include <QString>

#include "ConvertingProgram.h"
#include "OwnProcessesTable.h"
#include "ScriptedDialogs.h"
#include "TempAppFolder.h"

class BatchFixture {
public:
    // sharedProgramFolder: the program folder another process of the same
    // test converts in, made the program folder in place of the temporary
    // one (which still takes the system actions); empty for none.
    explicit BatchFixture(bool showFolder, const QString& sharedProgramFolder = QString());
    BatchFixture(const BatchFixture&) = delete;
    BatchFixture& operator=(const BatchFixture&) = delete;

    // The output folder: Out/ in the program folder in force.
    static QString OutFolder();

    TempAppFolder app;
    ConvertingProgram program;
    OwnProcessesTable guard;
    ScriptedDialogs answers;
};
