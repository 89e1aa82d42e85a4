#pragma once
// The Options dialog: its eight option combos are the encoding options the
// command builder reads, and cbbCustomProfile names the custom profile that
// is applied again before every command line. It is modeless and lives for
// the whole run; showing and closing it only change its visibility.
#include <QDialog>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QShowEvent;

class TfrmOption : public QDialog {
    Q_OBJECT

public:
    explicit TfrmOption(QWidget* parent = nullptr);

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
    QPushButton* btnApply;
    QPushButton* btnCancel;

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

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The eight option combos and cbbCustomProfile, in the order their
    // positions are recorded when the dialog is shown.
    std::array<QComboBox*, 9> RememberedCombos() const;
    std::array<int, 9> RememberedPositions{-1, -1, -1, -1, -1, -1, -1, -1, -1};

    void SelectLastProfile();
};

extern TfrmOption* frmOption;
