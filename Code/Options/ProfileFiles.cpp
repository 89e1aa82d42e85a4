#include "Options/ProfileFiles.h"

#include "Common/UnitCommonLib.h"
#include "Options/ConfigFiles.h"

namespace {

const QString CountSection = QStringLiteral("count");
const QString CountKey = QStringLiteral("count");
const QString ProposedNamePrefix = QStringLiteral("UserProfileInfo");
const QString FitSizeKey = QStringLiteral("FitSize");
const QString LoudnessKey = QStringLiteral("Loudness");

}  // namespace

TProfileFile::TProfileFile(const QString& path) : file(path) {}

QStringList TProfileFile::Names() const {
    QStringList names;
    file.ReadSections(&names);
    return names;
}

QString TProfileFile::Value(const QString& name) const {
    return file.ReadString(name, name, QString());
}

QString TProfileFile::FitSize(const QString& name) const {
    return file.ReadString(name, FitSizeKey, FitSizeOff);
}

QString TProfileFile::Loudness(const QString& name) const {
    return file.ReadString(name, LoudnessKey, LoudnessOff);
}

void TProfileFile::Write(const QString& name, const QString& tuple, const QString& fitSize,
                         const QString& loudness) {
    file.WriteString(name, name, tuple);
    WriteUnlessNeverSet(name, FitSizeKey, fitSize, FitSizeOff);
    WriteUnlessNeverSet(name, LoudnessKey, loudness, LoudnessOff);
}

void TProfileFile::WriteUnlessNeverSet(const QString& name, const QString& key, const QString& value,
                                       const QString& off) {
    if (value != off || !file.ReadString(name, key, QString()).isEmpty()) file.WriteString(name, key, value);
}

void TProfileFile::Erase(const QString& name) {
    file.EraseSection(name);
}

bool TProfileFile::IsFindableName(const QString& name) {
    const auto blank = [](QChar c) { return c.unicode() <= u' '; };
    return !name.contains(u'=') && !name.contains(u'[') && !name.contains(u']') &&
           (name.isEmpty() || (!blank(name.front()) && !blank(name.back())));
}

QString ProposeProfileName(const QString& path) {
    TIniFile32 counter(path);
    const qint64 count = qint64(counter.ReadInteger(CountSection, CountKey, 0)) + 1;
    // Past the 32-bit range the stored text no longer reads as a number, and
    // the next add counts from 1 again.
    counter.WriteString(CountSection, CountKey, QString::number(count));
    return ProposedNamePrefix + QString::number(count);
}

// TCommonLib: listing and reading the custom profiles of a Config file. Every
// call reads the file afresh, so a listing always shows the file as it is now.
QStringList TCommonLib::ReadProfileNames(const QString& fileName) const {
    return TProfileFile(ConfigFilePath(fileName)).Names();
}

QString TCommonLib::ReadProfileValue(const QString& fileName, const QString& name) const {
    return TProfileFile(ConfigFilePath(fileName)).Value(name);
}
