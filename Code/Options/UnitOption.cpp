#include "Options/UnitOption.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QShowEvent>

#include "Common/Controls.h"
#include "Common/TextRules.h"
#include "Options/ConfigFiles.h"
#include "Options/FormatTables.h"
#include "Options/InterfaceLanguage.h"
#include "Options/OptionPositions.h"
#include "Options/OptionSelection.h"
#include "Options/ProfileFiles.h"
#include "Platform/ErrorBox.h"

TfrmOption* frmOption = nullptr;

namespace {

constexpr int ComboHeight = 21;
constexpr int OptionComboWidth = 117;

// A label standing left of a control of combo height whose top is `top`,
// its text centred on the control's middle.
// `widest`, when given, is the room the label has before its control.
QLabel* PlacedLabel(QWidget* parent, const QString& objectName, const QString& caption, int left, int top,
                    int widest = 0) {
    QLabel* label = CaptionLabel(parent, objectName, caption);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (widest > 0) FitLettering(label, widest);
    label->adjustSize();
    label->setGeometry(left, top, label->width(), ComboHeight);
    return label;
}

QComboBox* PlacedCombo(QWidget* parent, const QString& objectName, QRect place) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(objectName);
    combo->setGeometry(place);
    return combo;
}

QPushButton* PlacedButton(QWidget* parent, const QString& objectName, const QString& caption, QRect place) {
    auto* button = CommandButton(parent, objectName, caption, caption);
    button->setGeometry(place);
    // Return in the dialog presses nothing, as no button is the default.
    button->setAutoDefault(false);
    FitLettering(button);
    return button;
}

// One label and drop-down list of the group box: the label at `labelLeft`,
// the combo at `comboLeft`, both on the row whose combo stands at `top`.
QComboBox* OptionRow(QGroupBox* group, const QString& labelName, const QString& caption,
                     const QString& comboName, int labelLeft, int comboLeft, int top) {
    QComboBox* combo = PlacedCombo(group, comboName, {comboLeft, top, OptionComboWidth, ComboHeight});
    PlacedLabel(group, labelName, caption, labelLeft, top, comboLeft - labelLeft - 2)->setBuddy(combo);
    return combo;
}

}  // namespace

TfrmOption::TfrmOption(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmOption");
    setWindowTitle(tr("Options"));
    setAccessibleName(tr("Options"));
    setFixedSize(468, 299);
    setModal(false);
    // Closing the dialog only hides it; it never ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    QFont font = this->font();
    font.setPixelSize(11);
    setFont(font);

    lblCustomProfile = PlacedLabel(this, "lblCustomProfile", tr("Custom Profile:"), 8, 12, 112 - 8 - 2);
    cbbCustomProfile = PlacedCombo(this, "cbbCustomProfile", {112, 12, 185, ComboHeight});
    cbbCustomProfile->setEditable(true);
    // The list holds the names in the profile file and nothing else; a typed
    // name becomes a profile only through Add or Save.
    cbbCustomProfile->setInsertPolicy(QComboBox::NoInsert);
    lblCustomProfile->setBuddy(cbbCustomProfile);
    btnAdd = PlacedButton(this, "btnAdd", tr("Add"), {304, 10, 49, 24});
    btnSave = PlacedButton(this, "btnSave", tr("Save"), {356, 10, 49, 24});
    btnDel = PlacedButton(this, "btnDel", tr("Delete"), {408, 10, 49, 24});

    grpAdvOptions = new QGroupBox(tr("Advanced Options"), this);
    grpAdvOptions->setObjectName("grpAdvOptions");
    grpAdvOptions->setGeometry(12, 36, 449, 153);
    constexpr int leftLabel = 6, leftCombo = 100, rightLabel = 230, rightCombo = 323;
    cbbVideoSize =
        OptionRow(grpAdvOptions, "lblVideoSize", tr("Video Size:"), "cbbVideoSize", leftLabel, leftCombo, 19);
    cbbVideoBitrate = OptionRow(grpAdvOptions, "lblVideoBitrate", tr("Video Bitrate(kbps):"),
                                "cbbVideoBitrate", leftLabel, leftCombo, 51);
    cbbFramerate = OptionRow(grpAdvOptions, "lblFramerate", tr("Frame Rate(fps):"), "cbbFramerate", leftLabel,
                             leftCombo, 83);
    cbbAspectratio = OptionRow(grpAdvOptions, "lblAspectratio", tr("Aspect Ratio:"), "cbbAspectratio",
                               leftLabel, leftCombo, 114);
    cbbAudioBitrate = OptionRow(grpAdvOptions, "lblAudioBitrate", tr("Audio Bitrate(kbps):"),
                                "cbbAudioBitrate", rightLabel, rightCombo, 19);
    cbbAudioSample = OptionRow(grpAdvOptions, "lblAudioSample", tr("Audio Sample(khz):"), "cbbAudioSample",
                               rightLabel, rightCombo, 51);
    cbbAudioVolumeGain = OptionRow(grpAdvOptions, "lblAudioVolumeGain", tr("Audio Volume(%):"),
                                   "cbbAudioVolumeGain", rightLabel, rightCombo, 83);
    cbbAudioChannels = OptionRow(grpAdvOptions, "lblAudioChannels", tr("Audio Channels:"), "cbbAudioChannels",
                                 rightLabel, rightCombo, 114);

    // Beside the buttons, where the group's left column ends: the size every
    // output is fitted in, chosen or typed.
    cbbFitSize = PlacedCombo(this, "cbbFitSize", {112, 206, OptionComboWidth, ComboHeight});
    cbbFitSize->setEditable(true);
    cbbFitSize->setInsertPolicy(QComboBox::NoInsert);
    cbbFitSize->addItems(FitSizeItems());
    cbbFitSize->setItemText(0, tr("Off"));
    cbbFitSize->setValidator(new QRegularExpressionValidator(
        QRegularExpression(
            QStringLiteral("(?:%1)|(?:%2)").arg(QRegularExpression::escape(tr("Off")), FitSizePattern())),
        cbbFitSize));
    cbbFitSize->setAccessibleName(tr("Fit each file in"));
    PlacedLabel(this, "lblFitSize", tr("Fit each file in:"), 18, 206, 112 - 18 - 2)->setBuddy(cbbFitSize);
    cbbLoudness = PlacedCombo(this, "cbbLoudness", {112, 236, OptionComboWidth, ComboHeight});
    AddStoredItems(cbbLoudness, LoudnessItems());
    cbbLoudness->setAccessibleName(tr("Even loudness"));
    PlacedLabel(this, "lblLoudness", tr("Even loudness:"), 18, 236, 112 - 18 - 2)->setBuddy(cbbLoudness);

    btnApply = PlacedButton(this, "btnApply", tr("OK"), {296, 204, 73, 25});
    btnCancel = PlacedButton(this, "btnCancel", tr("Cancel"), {384, 204, 73, 25});

    // The language of the windows, read when Movarin starts: "System"
    // follows the desktop, and each language is named in its own words.
    cbbLanguage = PlacedCombo(this, "cbbLanguage", {112, 268, OptionComboWidth, ComboHeight});
    cbbLanguage->setAccessibleName(tr("Language"));
    cbbLanguage->addItem(tr("System"), QString());
    for (const TInterfaceLanguage& language : InterfaceLanguages())
        cbbLanguage->addItem(language.OwnName, language.Code);
    FitLettering(cbbLanguage);
    PlacedLabel(this, "lblLanguage", tr("Language:"), 18, 268, 92)->setBuddy(cbbLanguage);
    const QString nextStart = tr("Applies at the next start.");
    lblLanguageNote = PlacedLabel(this, "lblLanguageNote", nextStart, 236, 268, 457 - 236);
    cbbLanguage->setAccessibleDescription(nextStart);

    setTabOrder(cbbCustomProfile, btnAdd);
    setTabOrder(btnAdd, btnSave);
    setTabOrder(btnSave, btnDel);
    setTabOrder(btnDel, cbbVideoSize);
    setTabOrder(cbbVideoSize, cbbVideoBitrate);
    setTabOrder(cbbVideoBitrate, cbbFramerate);
    setTabOrder(cbbFramerate, cbbAspectratio);
    setTabOrder(cbbAspectratio, cbbAudioBitrate);
    setTabOrder(cbbAudioBitrate, cbbAudioSample);
    setTabOrder(cbbAudioSample, cbbAudioVolumeGain);
    setTabOrder(cbbAudioVolumeGain, cbbAudioChannels);
    setTabOrder(cbbAudioChannels, cbbFitSize);
    setTabOrder(cbbFitSize, cbbLoudness);
    setTabOrder(cbbLoudness, cbbLanguage);
    setTabOrder(cbbLanguage, btnApply);
    setTabOrder(btnApply, btnCancel);

    // Only the user's own choice loads a profile; selecting from code does not.
    ConnectCommand(cbbCustomProfile, &QComboBox::activated, this, &TfrmOption::cbbCustomProfileChange);
    ConnectCommand(btnAdd, &QPushButton::clicked, this, &TfrmOption::btnAddClick);
    ConnectCommand(btnSave, &QPushButton::clicked, this, &TfrmOption::btnSaveClick);
    ConnectCommand(btnDel, &QPushButton::clicked, this, &TfrmOption::btnDelClick);
    ConnectCommand(btnApply, &QPushButton::clicked, this, &TfrmOption::btnApplyClick);
    ConnectCommand(btnCancel, &QPushButton::clicked, this, &TfrmOption::btnCancelClick);
}

std::array<QComboBox*, 9> TfrmOption::RememberedCombos() const {
    return {cbbVideoSize,   cbbVideoBitrate,    cbbFramerate,     cbbAspectratio,  cbbAudioBitrate,
            cbbAudioSample, cbbAudioVolumeGain, cbbAudioChannels, cbbCustomProfile};
}

void TfrmOption::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Restoring the window after it was minimised is no new showing.
    if (!event->spontaneous()) FormShow();
}

void TfrmOption::RefreshProfileList() {
    // The typed or shown name survives the new list, but no item is selected.
    const QString text = cbbCustomProfile->currentText();
    const QStringList names = TProfileFile(ConfigFilePath(ProfileFileName)).Names();
    cbbCustomProfile->clear();
    cbbCustomProfile->addItems(names);
    cbbCustomProfile->setCurrentIndex(-1);
    cbbCustomProfile->setEditText(text);
}

void TfrmOption::FillOptionCombos() {
    // The profile list must hold the names from the start: a profile chosen
    // in the quality combo is found there by its position, also before the
    // dialog was ever shown.
    RefreshProfileList();
    FillComboFromList(cbbAspectratio, AspectRatioList());
    FillComboFromList(cbbVideoBitrate, VideoBitrateList());
    FillComboFromList(cbbAudioBitrate, AudioBitrateList());
    FillComboFromList(cbbAudioChannels, ChannelList());
    FillComboFromList(cbbFramerate, FrameRateList());
    FillComboFromList(cbbAudioSample, SampleRateList());
    FillComboFromList(cbbAudioVolumeGain, VolumeList());
    FillComboFromList(cbbVideoSize, VideoSizeList());
}

void TfrmOption::SetQualityPosition(int position) {
    qualityPosition = position;
}

TOptionTexts TfrmOption::OptionTexts() const {
    // currentText() is empty exactly when nothing is selected.
    return {.VideoBitrate = StoredText(cbbVideoBitrate),
            .VideoSize = StoredText(cbbVideoSize),
            .FrameRate = StoredText(cbbFramerate),
            .AspectRatio = StoredText(cbbAspectratio),
            .AudioBitrate = StoredText(cbbAudioBitrate),
            .AudioVolume = StoredText(cbbAudioVolumeGain),
            .AudioChannels = StoredText(cbbAudioChannels),
            .AudioSampleRate = StoredText(cbbAudioSample),
            .FitSize = FitSize(),
            .Loudness = Loudness()};
}

// "Off" is shown in the user's language and stored in English.
QString TfrmOption::FitSize() const {
    const QString shown = cbbFitSize->currentText();
    return shown == tr("Off") ? FitSizeOff : shown;
}

QString TfrmOption::Loudness() const {
    return StoredText(cbbLoudness);
}

void TfrmOption::SetLoudness(const QString& text) {
    const int item = cbbLoudness->findData(text);
    if (item >= 0) cbbLoudness->setCurrentIndex(item);
}

void TfrmOption::SetFitSize(const QString& text) {
    const int item = cbbFitSize->findText(text == FitSizeOff ? tr("Off") : text);
    if (item >= 0)
        cbbFitSize->setCurrentIndex(item);
    else
        cbbFitSize->setEditText(text);
}

QString TfrmOption::SelectedProfileName() const {
    const int index = cbbCustomProfile->currentIndex();
    return index >= 0 ? cbbCustomProfile->itemText(index) : QString();
}

void TfrmOption::SelectProfile(int position) {
    cbbCustomProfile->setCurrentIndex(position);
}

std::array<QComboBox*, OptionTupleFieldCount> TfrmOption::TupleCombos() const {
    return {cbbVideoSize, cbbFramerate, cbbVideoBitrate, cbbAudioBitrate, cbbAudioChannels, cbbAudioSample};
}

void TfrmOption::SelectTuplePositions(const QStringList& fields, const QString& unchanged) {
    const auto combos = TupleCombos();
    for (int field = 0; field < OptionTupleFieldCount && field < fields.size(); ++field) {
        if (fields[field] == unchanged) continue;
        combos[field]->setCurrentIndex(Text::StrictInteger(fields[field]));
    }
}

QString TfrmOption::CurrentOptionTuple() const {
    QStringList positions;
    for (const QComboBox* combo : TupleCombos()) positions << QString::number(combo->currentIndex());
    return positions.join(OptionTupleSeparator);
}

void TfrmOption::SelectLastProfile() {
    cbbCustomProfile->setCurrentIndex(cbbCustomProfile->count() - 1);
}

void TfrmOption::FormShow() {
    // Cancel restores what the user saw when the dialog came up, also when
    // the profile list could not be read and the error box is shown instead.
    const auto rememberPositions = qScopeGuard([this] {
        const auto combos = RememberedCombos();
        for (size_t i = 0; i < combos.size(); ++i) rememberedPositions[i] = combos[i]->currentIndex();
        rememberedFitSize = FitSize();
        rememberedLoudness = Loudness();
    });
    ShowChosenLanguage();
    RefreshProfileList();
    // With no name shown, the profile chosen in the main window's quality
    // combo is selected (without loading it again); a quality level selects
    // nothing.
    if (cbbCustomProfile->currentText().isEmpty()) {
        cbbCustomProfile->setCurrentIndex(qualityPosition - FirstProfilePosition());
    }
}

// The profile operations raise the platform's errors (a missing Config
// folder, a file that cannot be written). The dialog catches none of them:
// the application's error box shows the message and the rest of the handler,
// the refresh of the list, is skipped.
void TfrmOption::cbbCustomProfileChange() {
    LoadCustomProfile();
}

void TfrmOption::btnAddClick() {
    AddCustomProfile();
    RefreshProfileList();
    // The profile just added, when its name was new.
    SelectLastProfile();
}

void TfrmOption::btnSaveClick() {
    SaveCustomProfile();
    RefreshProfileList();
    SelectLastProfile();
}

void TfrmOption::btnDelClick() {
    DeleteCustomProfile();
    RefreshProfileList();
    SelectLastProfile();
    if (cbbCustomProfile->count() == 0) cbbCustomProfile->setEditText(QString());
}

// The language as the settings keep it; it applies at the next start.
void TfrmOption::ShowChosenLanguage() {
    rememberedLanguage = ChosenInterfaceLanguage(ConfigFilePath(UserSettingsFileName));
    cbbLanguage->setCurrentIndex(std::max(0, cbbLanguage->findData(rememberedLanguage)));
}

void TfrmOption::btnApplyClick() {
    // Written only when the user changed it, so that a settings file that
    // never had a language keeps following the desktop.
    const QString language = cbbLanguage->currentData().toString();
    if (language != rememberedLanguage) {
        KeepInterfaceLanguage(ConfigFilePath(UserSettingsFileName), language);
        rememberedLanguage = language;
    }
    // The refilled quality combo shows "Normal Quality", but no preset is
    // applied: the options stay exactly as set here.
    Q_EMIT ProfilesChanged();
    close();
}

void TfrmOption::btnCancelClick() {
    // Selections only: profiles added, saved or deleted meanwhile stay so.
    const auto combos = RememberedCombos();
    for (size_t i = 0; i < combos.size(); ++i) combos[i]->setCurrentIndex(rememberedPositions[i]);
    SetFitSize(rememberedFitSize);
    SetLoudness(rememberedLoudness);
    cbbLanguage->setCurrentIndex(std::max(0, cbbLanguage->findData(rememberedLanguage)));
    close();
}
