// TCommonLib: listing and reading the custom profiles of a Config file. Every
// call reads the file afresh, so a listing always shows the file as it is now.
#include "Common/IniFile32.h"
#include "Common/UnitCommonLib.h"
#include "Options/ConfigFiles.h"

QStringList TCommonLib::ReadProfileNames(const QString& fileName) const {
    QStringList names;
    TIniFile32(ConfigFilePath(fileName)).ReadSections(&names);
    return names;
}

QString TCommonLib::ReadProfileValue(const QString& fileName, const QString& name) const {
    return TIniFile32(ConfigFilePath(fileName)).ReadString(name, name, QString());
}
