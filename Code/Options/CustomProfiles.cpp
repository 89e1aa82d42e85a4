// TCustomProc: the custom profiles of the Options dialog. A profile is a
// section of UserProfileInfo.ini whose one key, named like the section, holds
// the six selected positions of the tuple combos. The counter in
// UserProfileCount.ini only proposes names: it counts every add that was
// started, and neither deleting nor saving under a typed name changes it.
#include "Common/ApplicationTitle.h"
#include "Common/IniFile32.h"
#include "Common/TextRules.h"
#include "Common/UnitCommonLib.h"
#include "Common/UnitCustomProc.h"
#include "Options/ConfigFiles.h"
#include "Options/OptionPositions.h"
#include "Options/UnitOption.h"
#include "Platform/Dialogs.h"

namespace {

const QString CountSection = QStringLiteral("count");
const QString CountKey = QStringLiteral("count");
const QString ProposedNamePrefix = QStringLiteral("UserProfileInfo");

// The profile file finds a section by its name as written, but reads names
// split at "=" and cut of their outer blanks, and "[" and "]" frame the
// section lines: a name with any of these is written but never found again.
bool IsFindableName(const QString& name) {
    const auto blank = [](QChar c) { return c.unicode() <= u' '; };
    return !name.contains(u'=') && !name.contains(u'[') && !name.contains(u']') &&
           (name.isEmpty() || (!blank(name.front()) && !blank(name.back())));
}

// False, after telling the user why, for a name the file would lose.
bool AcceptProfileName(const QString& name) {
    if (IsFindableName(name)) return true;
    CommonLib->ShowMessageBox(
        QStringLiteral("The profile name \"%1\" cannot be used: a name may not hold \"=\", \"[\" "
                       "or \"]\", nor begin or end with a blank.")
            .arg(name),
        1);
    return false;
}

}  // namespace

QString TCustomProc::SelectedProfileValue() const {
    return CommonLib->ReadProfileValue(ProfileFileName, frmOption->SelectedProfileName());
}

void TCustomProc::LoadCustomProfile() const {
    const QString value = SelectedProfileValue();
    if (value.isEmpty()) return;
    // Only a whole tuple is applied; an empty field leaves its combo alone.
    const QStringList fields = Text::SplitText(value, OptionTupleSeparator);
    if (fields.size() != OptionTupleFieldCount) return;
    frmOption->SelectTuplePositions(fields, QString());
}

void TCustomProc::AddCustomProfile() const {
    TIniFile32 profiles(ConfigFilePath(ProfileFileName));
    qint64 count = 0;
    {
        // The counter is written before the prompt, so a missing Config
        // folder stops the add before the user is asked for a name.
        TIniFile32 counter(ConfigFilePath(ProfileCountFileName));
        count = qint64(counter.ReadInteger(CountSection, CountKey, 0)) + 1;
        // Past the 32-bit range the stored text no longer reads as a number,
        // and the next add counts from 1 again.
        counter.WriteString(CountSection, CountKey, QString::number(count));
    }
    QString name = ProposedNamePrefix + QString::number(count);
    if (!dialogs().inputBox(ApplicationTitle(), QStringLiteral("Plese input a name"), name)) return;
    if (!AcceptProfileName(name)) return;
    profiles.WriteString(name, name, frmOption->CurrentOptionTuple());
}

void TCustomProc::SaveCustomProfile() const {
    const QString name = frmOption->ProfileText();
    if (name.isEmpty() || !AcceptProfileName(name)) return;
    TIniFile32(ConfigFilePath(ProfileFileName)).WriteString(name, name, frmOption->CurrentOptionTuple());
}

void TCustomProc::DeleteCustomProfile() const {
    if (frmOption->ProfileCount() == 0) return;
    TIniFile32(ConfigFilePath(ProfileFileName)).EraseSection(frmOption->ProfileText());
}
