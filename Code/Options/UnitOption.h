#pragma once
// The Options dialog: its eight option combos are the encoding options the
// command builder reads, and cbbCustomProfile names the custom profile that
// is applied again before every command line. It is modeless and lives for
// the whole run; showing and closing it only change its visibility.
#include <QDialog>
#include <array>

#include "Common/ConversionChoices.h"
#include "Options/FitSizes.h"
#include "Options/LoudnessChoices.h"
#include "Options/OptionPositions.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QShowEvent;

class TfrmOption : public QDialog {
    Q_OBJECT

public:
    explicit TfrmOption(QWidget* parent = nullptr);

    void FormShow();
    void cbbCustomProfileChange();
    void btnAddClick();
    void btnSaveClick();
    void btnDelClick();
    void btnApplyClick();
    void btnCancelClick();

    // Lists the names in the profile file, keeping the text of the edit
    // field; no item is selected afterwards.
    void RefreshProfileList();
    // Fills the eight option combos from their lists and the profile list
    // from the profile file.
    void FillOptionCombos();
    // The position of the main window's quality combo, which decides the
    // profile selected when the dialog comes up with no name shown.
    void SetQualityPosition(int position);

    // The eight option texts the command line is built from.
    TOptionTexts OptionTexts() const;

    // "Fit each file in", as shown: "Off", one of the sizes, or as typed.
    QString FitSize() const;
    // Shows `text` in the choice: an item of the list, or a size typed.
    void SetFitSize(const QString& text);
    // "Even loudness", as shown: "Off" or one of the targets. A text that is
    // no item leaves the choice as it was.
    QString Loudness() const;
    void SetLoudness(const QString& text);

    // Custom profiles: named sets of the six tuple combos' positions in
    // Config/UserProfileInfo.ini, their proposed names counted in
    // Config/UserProfileCount.ini. The tuple stored for the profile selected
    // in cbbCustomProfile; empty when none is selected or stored.
    QString SelectedProfileValue() const;
    // Sets the tuple combos from the selected profile's stored tuple; a tuple
    // that is not six fields changes nothing.
    void LoadCustomProfile();
    // Proposes a name, asks for one and stores the tuple combos' positions
    // under it.
    void AddCustomProfile();
    // Stores the tuple combos' positions under the name shown in the profile
    // list; an empty name stores nothing.
    void SaveCustomProfile();
    // Removes the profile of the name shown, when the list names any.
    void DeleteCustomProfile();

    // Sets the six tuple combos from the quality preset of the output type,
    // with no profile left selected, or, for a quality position that names a
    // custom profile, selects and loads that profile. Aspect ratio and volume
    // are never touched; a quality of -1 changes nothing.
    void ApplyOutputTypeAndQuality(int outputType, int quality);

Q_SIGNALS:
    // OK was pressed: the profiles may have changed, and the main window
    // refills its quality combo.
    void ProfilesChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowChosenLanguage();
    QLabel* lblCustomProfile;
    QComboBox* cbbCustomProfile;
    QPushButton* btnAdd;
    QPushButton* btnSave;
    QPushButton* btnDel;
    QGroupBox* grpAdvOptions;
    QComboBox* cbbVideoSize;
    QComboBox* cbbVideoBitrate;
    QComboBox* cbbFramerate;
    QComboBox* cbbAspectratio;
    QComboBox* cbbAudioBitrate;
    QComboBox* cbbAudioSample;
    QComboBox* cbbAudioVolumeGain;
    QComboBox* cbbAudioChannels;
    QComboBox* cbbFitSize;
    QComboBox* cbbLoudness;
    QPushButton* btnApply;
    QPushButton* btnCancel;
    QComboBox* cbbLanguage;
    QLabel* lblLanguageNote;
    int qualityPosition = -1;

    // The six combos an OptionTuple drives, in its field order.
    std::array<QComboBox*, OptionTupleFieldCount> TupleCombos() const;
    // The eight option combos and cbbCustomProfile, in the order their
    // positions are recorded when the dialog is shown.
    std::array<QComboBox*, 9> RememberedCombos() const;
    std::array<int, 9> rememberedPositions{-1, -1, -1, -1, -1, -1, -1, -1, -1};
    QString rememberedFitSize = FitSizeOff;
    QString rememberedLoudness = LoudnessOff;
    QString rememberedLanguage;

    void SelectLastProfile();
    // Selects a profile of the list by position (none when outside the list).
    void SelectProfile(int position);
    // Selects in each tuple combo the position its field names. A field equal
    // to `unchanged` leaves its combo alone; a position outside the combo's
    // items leaves it with no selection. A field that is not a whole number
    // raises the integer conversion error, after the combos of the fields
    // before it have taken their new positions. `fields` holds exactly six.
    void SelectTuplePositions(const QStringList& fields, const QString& unchanged);
    // The name of the selected profile, empty for none.
    QString SelectedProfileName() const;
    // The selected positions of the six tuple combos, "|"-joined; a combo
    // with no selection gives -1.
    QString CurrentOptionTuple() const;
};

extern TfrmOption* frmOption;
