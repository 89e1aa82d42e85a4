// TCustomProc: the user settings kept between runs in Config/UserSettings.ini.
// While the program runs, the main window's output-folder box and its two
// check boxes are the only copy of three of them; the fourth, the folder the
// open-files dialog starts in, is read and written around each use.
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>

#include "Common/FileNames.h"
#include "Common/IniFile32.h"
#include "Common/UnitCustomProc.h"
#include "Options/ConfigFiles.h"
#include "Shell/UnitConvert.h"
#include "Sources/OpenSourceDialog.h"

namespace {

const QString SettingsSection = QStringLiteral("USRInfo");
const QString OutDirKey = QStringLiteral("OutDir");
const QString ShowFolderKey = QStringLiteral("SHWDDir");
const QString ShutdownKey = QStringLiteral("SHUTDOWN");
const QString InitDirKey = QStringLiteral("InitDir");
const QString OnText = QStringLiteral("1");
const QString OffText = QStringLiteral("0");

QString ReadSetting(const QString& key, const QString& defaultValue) {
    return TIniFile32(ConfigFilePath(UserSettingsFileName)).ReadString(SettingsSection, key, defaultValue);
}

void WriteSetting(const QString& key, const QString& value) {
    TIniFile32(ConfigFilePath(UserSettingsFileName)).WriteString(SettingsSection, key, value);
}

// Only the exact text "1" turns a box on.
void LoadCheckBox(QCheckBox* box, const QString& key) {
    box->setChecked(ReadSetting(key, OffText) == OnText);
}

QString CheckText(const QCheckBox* box) {
    return box->isChecked() ? OnText : OffText;
}

}  // namespace

void TCustomProc::LoadUserSettings() const {
    LoadCheckBox(FrmMainForm->chkShowOutputDirectory, ShowFolderKey);
    LoadCheckBox(FrmMainForm->chkShutdown, ShutdownKey);
    QLineEdit* folder = FrmMainForm->edtOutputFolder;
    folder->setText(ReadSetting(OutDirKey, folder->text()));
}

void TCustomProc::SaveUserSettings() const {
    WriteSetting(ShowFolderKey, CheckText(FrmMainForm->chkShowOutputDirectory));
    WriteSetting(ShutdownKey, CheckText(FrmMainForm->chkShutdown));
    WriteSetting(OutDirKey, FrmMainForm->edtOutputFolder->text());
}

QString TCustomProc::LoadInitDir() {
    return ReadSetting(InitDirKey, QDir::homePath() + FolderSeparator);
}

void TCustomProc::SaveInitDir() {
    // The folder of the first file chosen last; nothing before any choice.
    const TOpenSourceDialog* dialog = FrmMainForm->dlgOpenSourceFile;
    const QString folder = dialog ? FolderPart(dialog->FileName) : QString();
    if (folder.isEmpty()) return;
    WriteSetting(InitDirKey, folder);
}
