#include "BatchFixture.h"

#include "Common/UtilityObjects.h"

namespace {

// Runs before the windows are made: they read the program folder as they start.
QString TakeProgramFolder(const TempAppFolder& app, const QString& sharedProgramFolder) {
    if (!sharedProgramFolder.isEmpty()) TAppFunc::SetAppFolder(sharedProgramFolder);
    qputenv("MOVARIN_SYSTEM_ACTIONS_LOG", app.filePath("actions.log").toUtf8());
    return BatchFixture::OutFolder();
}

}  // namespace

BatchFixture::BatchFixture(bool showFolder, const QString& sharedProgramFolder)
    : program(TakeProgramFolder(app, sharedProgramFolder), showFolder) {}

QString BatchFixture::OutFolder() {
    return TAppFunc().AppFolder() + "Out/";
}
