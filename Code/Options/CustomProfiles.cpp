// TCustomProc: the custom profiles of the Options dialog. A profile is a
// section of UserProfileInfo.ini whose one key, named like the section, holds
// the six selected positions of the tuple combos. The counter in
// UserProfileCount.ini only proposes names: it counts every add that was
// started, and neither deleting nor saving under a typed name changes it.
#include "Common/ApplicationTitle.h"
#include "Common/TextRules.h"
#include "Common/UnitCommonLib.h"
#include "Common/UnitCustomProc.h"
#include "Options/ConfigFiles.h"
#include "Options/OptionPositions.h"
#include "Options/ProfileFiles.h"
#include "Options/UnitOption.h"
#include "Platform/Dialogs.h"

namespace {

// False, after telling the user why, for a name the file would lose.
bool AcceptProfileName(const QString& name) {
    if (TProfileFile::IsFindableName(name)) return true;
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
    TProfileFile profiles(ConfigFilePath(ProfileFileName));
    // The counter is written before the prompt, so a missing Config folder
    // stops the add before the user is asked for a name.
    QString name = ProposeProfileName(ConfigFilePath(ProfileCountFileName));
    if (!dialogs().inputBox(ApplicationTitle(), QStringLiteral("Plese input a name"), name)) return;
    if (!AcceptProfileName(name)) return;
    profiles.Write(name, frmOption->CurrentOptionTuple());
}

void TCustomProc::SaveCustomProfile() const {
    const QString name = frmOption->ProfileText();
    if (name.isEmpty() || !AcceptProfileName(name)) return;
    TProfileFile(ConfigFilePath(ProfileFileName)).Write(name, frmOption->CurrentOptionTuple());
}

void TCustomProc::DeleteCustomProfile() const {
    if (frmOption->ProfileCount() == 0) return;
    TProfileFile(ConfigFilePath(ProfileFileName)).Erase(frmOption->ProfileText());
}
