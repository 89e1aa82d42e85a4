#pragma once
// The Options dialog: its eight option combos are the encoding options the
// command builder reads, and cbbCustomProfile names the custom profile. Its
// commands and final layout come later.
#include <QDialog>

class QComboBox;
class QGroupBox;

class TfrmOption : public QDialog {
    Q_OBJECT

public:
    explicit TfrmOption(QWidget* parent = nullptr);

    QComboBox* cbbCustomProfile;
    QGroupBox* grpAdvOptions;
    QComboBox* cbbVideoSize;
    QComboBox* cbbVideoBitrate;
    QComboBox* cbbFramerate;
    QComboBox* cbbAspectratio;
    QComboBox* cbbAudioBitrate;
    QComboBox* cbbAudioSample;
    QComboBox* cbbAudioVolumeGain;
    QComboBox* cbbAudioChannels;
};

extern TfrmOption* frmOption;
