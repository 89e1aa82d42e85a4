// The user settings kept between runs in Config/UserSettings.ini. While the
// program runs, the main window's output-folder box and its two check boxes
// are the only copy of three of them, which the window loads and saves; the
// fourth, the folder the open-files dialog starts in, is read and written
// around each use (TCustomProc). The Options dialog's "Fit each file in" is
// the only copy of a fifth, which the window loads and saves through it. The
// file dialogs read and write their size around each use.
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>

#include "Common/Controls.h"
#include "Common/FileNames.h"
#include "Common/IniFile32.h"
#include "Common/UnitCustomProc.h"
#include "Options/ConfigFiles.h"
#include "Options/UnitOption.h"
#include "Shell/UnitConvert.h"
#include "Sources/SourceListPanel.h"

namespace {

const QString& SettingsSection = UserSettingsSection;
const QString OutDirKey = QStringLiteral("OutDir");
const QString ShowFolderKey = QStringLiteral("SHWDDir");
const QString ShutdownKey = QStringLiteral("SHUTDOWN");
const QString InitDirKey = QStringLiteral("InitDir");
const QString FitSizeKey = QStringLiteral("FitSize");
const QString LoudnessKey = QStringLiteral("Loudness");
const QString WidthKey = QStringLiteral("WindowWidth");
const QString HeightKey = QStringLiteral("WindowHeight");
const QString FileDialogWidthKey = QStringLiteral("FileDialogWidth");
const QString FileDialogHeightKey = QStringLiteral("FileDialogHeight");
const QString OnText = QStringLiteral("1");
const QString OffText = QStringLiteral("0");

QString ReadSetting(const QString& key, const QString& defaultValue) {
    return TIniFile32(ConfigFilePath(UserSettingsFileName)).ReadString(SettingsSection, key, defaultValue);
}

void WriteSetting(const QString& key, const QString& value) {
    TIniFile32(ConfigFilePath(UserSettingsFileName)).WriteString(SettingsSection, key, value);
}

// Only the exact text "1" turns a box on.
bool ReadCheck(const QString& key) {
    return ReadSetting(key, OffText) == OnText;
}

QString CheckText(bool checked) {
    return checked ? OnText : OffText;
}

}  // namespace

void TfrmMainForm::LoadUserSettings() {
    const bool showFolder = ReadCheck(ShowFolderKey);
    const bool shutdown = ReadCheck(ShutdownKey);
    chkShowOutputDirectory->setChecked(showFolder);
    chkShutdown->setChecked(shutdown);
    // Without a stored folder the box keeps what it shows.
    edtOutputFolder->setText(ReadSetting(OutDirKey, edtOutputFolder->text()));
    // Settings written before there was a fit fit nothing.
    if (options) options->SetFitSize(ReadSetting(FitSizeKey, FitSizeOff));
    if (options) options->SetLoudness(ReadSetting(LoudnessKey, LoudnessOff));
    // The size the user gave the window, never under its least one; none
    // stored (or no number) keeps the least size.
    const QSize stored(ReadSetting(WidthKey, OffText).toInt(), ReadSetting(HeightKey, OffText).toInt());
    if (stored.width() > ClientSize.width() || stored.height() > ClientSize.height()) {
        resize(stored.expandedTo(ClientSize));
        CentreOnScreen(this);
    }
}

void TfrmMainForm::SaveUserSettings() const {
    WriteSetting(ShowFolderKey, CheckText(chkShowOutputDirectory->isChecked()));
    WriteSetting(ShutdownKey, CheckText(chkShutdown->isChecked()));
    WriteSetting(OutDirKey, edtOutputFolder->text());
    // A user who never fitted keeps the file as it was before there was a fit.
    if (options && (options->FitSize() != FitSizeOff || !ReadSetting(FitSizeKey, QString()).isEmpty()))
        WriteSetting(FitSizeKey, options->FitSize());
    if (options && (options->Loudness() != LoudnessOff || !ReadSetting(LoudnessKey, QString()).isEmpty()))
        WriteSetting(LoudnessKey, options->Loudness());
    // A window never made larger keeps the file as it was before it could be.
    if (size() != ClientSize || !ReadSetting(WidthKey, QString()).isEmpty()) {
        WriteSetting(WidthKey, QString::number(width()));
        WriteSetting(HeightKey, QString::number(height()));
    }
}

QString TCustomProc::LoadInitDir() {
    return ReadSetting(InitDirKey, QDir::homePath() + FolderSeparator);
}

void TCustomProc::SaveInitDir(const QString& folder) {
    // The folder of the first file chosen last; nothing before any choice.
    if (folder.isEmpty()) return;
    WriteSetting(InitDirKey, folder);
}

FileDialogSizeStore TfrmMainForm::KeptFileDialogSizes() {
    return {[] {
                // None kept (or no number) is no size.
                const QSize kept(ReadSetting(FileDialogWidthKey, OffText).toInt(),
                                 ReadSetting(FileDialogHeightKey, OffText).toInt());
                return kept.width() > 0 && kept.height() > 0 ? kept : QSize();
            },
            [](const QSize& size) {
                WriteSetting(FileDialogWidthKey, QString::number(size.width()));
                WriteSetting(FileDialogHeightKey, QString::number(size.height()));
            }};
}
