// TfrmOption: the custom profiles. The dialog's profile list names them and
// its tuple combos are what a profile stores; the files are TProfileFile's.
#include <QCoreApplication>
#include <QComboBox>

#include "Common/ApplicationTitle.h"
#include "Common/TextRules.h"
#include "Common/UnitCommonLib.h"
#include "Options/ConfigFiles.h"
#include "Options/OptionPositions.h"
#include "Options/ProfileFiles.h"
#include "Options/UnitOption.h"
#include "Platform/Dialogs.h"

namespace {

// False, after telling the user why, for a name the file would lose.
bool AcceptProfileName(const QString& name) {
    if (TProfileFile::IsFindableName(name)) return true;
    TCommonLib::ShowMessageBox(
        QCoreApplication::translate("TfrmOption", "The profile name \"%1\" cannot be used: a name may not hold \"=\", \"[\" "
                       "or \"]\", nor begin or end with a blank.")
            .arg(name),
        1);
    return false;
}

}  // namespace

QString TfrmOption::SelectedProfileValue() const {
    return TProfileFile(ConfigFilePath(ProfileFileName)).Value(SelectedProfileName());
}

void TfrmOption::LoadCustomProfile() {
    const QString value = SelectedProfileValue();
    if (value.isEmpty()) return;
    // Only a whole tuple is applied; an empty field leaves its combo alone.
    const QStringList fields = Text::SplitText(value, OptionTupleSeparator);
    if (fields.size() != OptionTupleFieldCount) return;
    SelectTuplePositions(fields, QString());
    const TProfileFile profiles(ConfigFilePath(ProfileFileName));
    SetFitSize(profiles.FitSize(SelectedProfileName()));
    SetLoudness(profiles.Loudness(SelectedProfileName()));
}

void TfrmOption::AddCustomProfile() {
    TProfileFile profiles(ConfigFilePath(ProfileFileName));
    // The counter is written before the prompt, so a missing Config folder
    // stops the add before the user is asked for a name.
    QString name = ProposeProfileName(ConfigFilePath(ProfileCountFileName));
    if (!dialogs().inputBox(ApplicationTitle(), tr("Plese input a name"), name)) return;
    if (!AcceptProfileName(name)) return;
    profiles.Write(name, CurrentOptionTuple(), FitSize(), Loudness());
}

void TfrmOption::SaveCustomProfile() {
    const QString name = cbbCustomProfile->currentText();
    if (name.isEmpty() || !AcceptProfileName(name)) return;
    TProfileFile(ConfigFilePath(ProfileFileName)).Write(name, CurrentOptionTuple(), FitSize(), Loudness());
}

void TfrmOption::DeleteCustomProfile() {
    if (cbbCustomProfile->count() == 0) return;
    TProfileFile(ConfigFilePath(ProfileFileName)).Erase(cbbCustomProfile->currentText());
}
