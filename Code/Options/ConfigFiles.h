#pragma once
// The files of the Config folder beside the executable: the user settings and
// the custom profiles. The folder is expected to exist; nothing creates it.
#include <QString>

#include "Common/UtilityObjects.h"

inline const QString ProfileFileName = QStringLiteral("UserProfileInfo.ini");
inline const QString ProfileCountFileName = QStringLiteral("UserProfileCount.ini");
inline const QString UserSettingsFileName = QStringLiteral("UserSettings.ini");
// The one section of the user settings file.
inline const QString UserSettingsSection = QStringLiteral("USRInfo");

// The full path of a file of the Config folder of the program folder
// `appFolder` (which ends in "/").
inline QString ConfigFilePath(const QString& appFolder, const QString& fileName) {
    return appFolder + QStringLiteral("Config/") + fileName;
}
// The same in the program's folder.
inline QString ConfigFilePath(const QString& fileName) {
    return ConfigFilePath(AppFunc->AppFolder(), fileName);
}
