// Filling the option combos from the tables, and setting six of them from the
// quality preset of the output type, or from a custom profile. Setting a
// combo from code runs no change handler (the handlers answer the user's own
// choice only), so these operations never call one another through the
// combos.
#include "Options/OptionSelection.h"

#include <QComboBox>
#include <QCoreApplication>

#include "Common/Controls.h"
#include "Common/TextRules.h"
#include "Options/ConfigFiles.h"
#include "Options/FormatTables.h"
#include "Options/OptionPositions.h"
#include "Options/ProfileFiles.h"
#include "Options/UnitOption.h"

namespace {

// The tuple that changes no combo.
const QString UnchangedTuple = QStringLiteral("none|none|none|none|none|none");
const QString UnchangedField = QStringLiteral("none");

}  // namespace

void AddStoredItems(QComboBox* combo, const QStringList& items) {
    for (const QString& item : items)
        combo->addItem(QCoreApplication::translate("FormatTables", item.toUtf8().constData()), item);
}

QString StoredText(const QComboBox* combo) {
    const QVariant stored = combo->currentData();
    return stored.isValid() ? stored.toString() : combo->currentText();
}

void FillComboFromList(QComboBox* combo, const QStringList& optionList) {
    const TOptionListParts parts = SplitOptionList(optionList);
    AddStoredItems(combo, parts.Items);
    combo->setCurrentIndex(parts.DefaultPosition);
    FitLettering(combo);
}

void FillQualityCombo(QComboBox* combo) {
    const TOptionListParts quality = SplitOptionList(QualityList());
    AddStoredItems(combo, quality.Items);
    // Duplicate and empty names included, in file order, so that position
    // 5 + k is always the profile at position k of the profile list.
    combo->addItems(TProfileFile(ConfigFilePath(ProfileFileName)).Names());
    combo->setCurrentIndex(quality.DefaultPosition);
}

void TfrmOption::ApplyOutputTypeAndQuality(int outputType, int quality) {
    const int firstProfile = FirstProfilePosition();
    QString tuple = UnchangedTuple;
    if (quality >= firstProfile) {
        // A custom profile: its own positions, and no preset on top of them.
        SelectProfile(quality - firstProfile);
        LoadCustomProfile();
    } else if (quality >= 0) {
        // A built-in quality: the profile chosen before is let go, or it
        // would be applied again over this preset when a file is converted.
        SelectProfile(-1);
        const QStringList presets = PresetTable(EncodingRowOf(outputType));
        if (quality < presets.size()) tuple = presets[quality];
    }
    SelectTuplePositions(Text::SplitText(tuple, OptionTupleSeparator), UnchangedField);
}
