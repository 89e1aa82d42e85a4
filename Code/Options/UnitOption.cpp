#include "Options/UnitOption.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

TfrmOption* frmOption = nullptr;

namespace {

QComboBox* NamedCombo(const QString& objectName) {
    auto* combo = new QComboBox;
    combo->setObjectName(objectName);
    return combo;
}

// A label and its combo, side by side in `grid` at `row`, starting at `column`.
void AddLabelledCombo(QGridLayout* grid, int row, int column, const QString& caption, QComboBox* combo) {
    auto* label = new QLabel(caption);
    label->setBuddy(combo);
    grid->addWidget(label, row, column);
    grid->addWidget(combo, row, column + 1);
}

}  // namespace

TfrmOption::TfrmOption(QWidget* parent) : QDialog(parent) {
    setObjectName("frmOption");
    setWindowTitle("Options");

    cbbCustomProfile = NamedCombo("cbbCustomProfile");
    cbbCustomProfile->setEditable(true);
    cbbVideoSize = NamedCombo("cbbVideoSize");
    cbbVideoBitrate = NamedCombo("cbbVideoBitrate");
    cbbFramerate = NamedCombo("cbbFramerate");
    cbbAspectratio = NamedCombo("cbbAspectratio");
    cbbAudioBitrate = NamedCombo("cbbAudioBitrate");
    cbbAudioSample = NamedCombo("cbbAudioSample");
    cbbAudioVolumeGain = NamedCombo("cbbAudioVolumeGain");
    cbbAudioChannels = NamedCombo("cbbAudioChannels");

    auto* profileRow = new QGridLayout;
    auto* profileLabel = new QLabel("Custom Profile:");
    profileLabel->setObjectName("lblCustomProfile");
    profileLabel->setBuddy(cbbCustomProfile);
    profileRow->addWidget(profileLabel, 0, 0);
    profileRow->addWidget(cbbCustomProfile, 0, 1);

    grpAdvOptions = new QGroupBox("Advanced Options");
    grpAdvOptions->setObjectName("grpAdvOptions");
    auto* grid = new QGridLayout(grpAdvOptions);
    AddLabelledCombo(grid, 0, 0, "Video Size:", cbbVideoSize);
    AddLabelledCombo(grid, 1, 0, "Video Bitrate(kbps):", cbbVideoBitrate);
    AddLabelledCombo(grid, 2, 0, "Frame Rate(fps):", cbbFramerate);
    AddLabelledCombo(grid, 3, 0, "Aspect Ratio:", cbbAspectratio);
    AddLabelledCombo(grid, 0, 2, "Audio Bitrate(kbps):", cbbAudioBitrate);
    AddLabelledCombo(grid, 1, 2, "Audio Sample(khz):", cbbAudioSample);
    AddLabelledCombo(grid, 2, 2, "Audio Volume(%):", cbbAudioVolumeGain);
    AddLabelledCombo(grid, 3, 2, "Audio Channels:", cbbAudioChannels);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(profileRow);
    layout->addWidget(grpAdvOptions);
}
