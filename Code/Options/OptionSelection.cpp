// TCustomProc: filling the option combos from the tables and setting six of
// them from the quality preset of the output type, or from a custom profile.
// Setting a combo from code runs no change handler (the handlers answer the
// user's own choice only), so these operations never call one another
// through the combos.
#include <QComboBox>

#include "Common/ConversionChoices.h"
#include "Common/TextRules.h"
#include "Common/UnitCommonLib.h"
#include "Common/UnitCustomProc.h"
#include "Options/ConfigFiles.h"
#include "Options/FormatTables.h"
#include "Options/OptionPositions.h"
#include "Options/UnitOption.h"

namespace {

// The tuple that changes no combo.
const QString UnchangedTuple = QStringLiteral("none|none|none|none|none|none");
const QString UnchangedField = QStringLiteral("none");

}  // namespace

void TCustomProc::FillComboFromList(QComboBox* combo, const QStringList& optionList) const {
    // Appends: items already in the combo stay.
    const OptionListParts parts = SplitOptionList(optionList);
    combo->addItems(parts.Items);
    combo->setCurrentIndex(parts.DefaultPosition);
}

void TCustomProc::FillQualityCombo(QComboBox* combo) const {
    const OptionListParts quality = SplitOptionList(QualityList());
    combo->addItems(quality.Items);
    // Duplicate and empty names included, in file order, so that position
    // 5 + k is always the profile at position k of the profile list.
    combo->addItems(CommonLib->ReadProfileNames(ProfileFileName));
    combo->setCurrentIndex(quality.DefaultPosition);
}

void TCustomProc::FillOptionLists(QComboBox* outputTypeCombo, QComboBox* qualityCombo) {
    // Every fill appends, so the combos must be empty when this runs.
    FillComboFromList(outputTypeCombo, OutputTypeList());
    FillQualityCombo(qualityCombo);
    frmOption->FillOptionCombos();
    LoadUserSettings();
}

void TCustomProc::ApplyOutputTypeAndQuality() const {
    const int quality = Choices->QualityPosition();
    const int firstProfile = FirstProfilePosition();
    QString tuple = UnchangedTuple;
    if (quality >= firstProfile) {
        // A custom profile: its own positions, and no preset on top of them.
        frmOption->SelectProfile(quality - firstProfile);
        frmOption->LoadCustomProfile();
    } else if (quality >= 0) {
        const int row = EncodingRowOf(Choices->OutputTypePosition());
        const QStringList presets = PresetTable(row);
        if (quality < presets.size()) tuple = presets[quality];
    }
    frmOption->SelectTuplePositions(Text::SplitText(tuple, OptionTupleSeparator), UnchangedField);
}
