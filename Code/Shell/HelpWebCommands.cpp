#include "Shell/HelpWebCommands.h"

#include <QFileInfo>
#include <QProcess>

#include "Common/IniFile32.h"
#include "Common/PlatformErrors.h"
#include "Platform/SystemActions.h"
#include "Shell/AboutBox.h"
#include "Shell/ProductIdentity.h"

namespace {

const QString HelpFileName = QStringLiteral("Help.html");
const QString UpdaterName = QStringLiteral("AutoUpDate");
const QString UpdaterSettingsName = QStringLiteral("UpDateSettings.ini");
const QString UpdaterSection = QStringLiteral("AutoUpdate");

// The update program reads these two keys as "the user asked, and today's
// check has not run yet". The rest of its file is its own business.
void AskUpdaterForUserUpdate(const QString& settingsPath) {
    try {
        TIniFile32 settings(settingsPath);
        settings.WriteString(UpdaterSection, QStringLiteral("UpdateModalUsr"), QStringLiteral("true"));
        settings.WriteString(UpdaterSection, QStringLiteral("UpdateTodayExeced"), QStringLiteral("false"));
    } catch (const EPlatformError&) {
        // The updater is started all the same; it finds its file as it was.
    }
}

}  // namespace

void OpenHomePage() {
    systemActions().open(ProductIdentity.HomePageAddress);
}

void WriteSupportMail() {
    systemActions().open(QStringLiteral("mailto:") + ProductIdentity.SupportAddress);
}

void OpenHelpFile() {
    systemActions().open(ProductIdentity.ProgramFolder + HelpFileName);
}

void ShowAboutBox(QWidget* parent) {
    TFrmAbout about(parent);
    about.exec();
}

void StartUpdater() {
    const QString folder = ProductIdentity.ProgramFolder;
    const QString settingsPath = folder + UpdaterSettingsName;
    // Never created here: without its file the updater keeps its own defaults.
    if (QFileInfo::exists(settingsPath)) AskUpdaterForUserUpdate(settingsPath);
    // Its own process from the start, so it outlives us when it replaces our
    // files; whether it started is not our concern.
    QProcess::startDetached(folder + UpdaterName, {}, folder);
}
