#include "Options/OptionPositions.h"

#include <QComboBox>
#include <array>

#include "Options/FormatTables.h"
#include "Options/UnitOption.h"
#include "Sources/TimelineMath.h"

namespace {

std::array<QComboBox*, OptionTupleFieldCount> TupleCombos() {
    return {frmOption->cbbVideoSize,    frmOption->cbbFramerate,     frmOption->cbbVideoBitrate,
            frmOption->cbbAudioBitrate, frmOption->cbbAudioChannels, frmOption->cbbAudioSample};
}

}  // namespace

int FirstProfilePosition() {
    return static_cast<int>(SplitOptionList(QualityList()).Items.size());
}

void SelectTuplePositions(const QStringList& fields, const QString& unchanged) {
    const auto combos = TupleCombos();
    for (int field = 0; field < OptionTupleFieldCount && field < fields.size(); ++field) {
        if (fields[field] == unchanged) continue;
        combos[field]->setCurrentIndex(Timeline::StrictInteger(fields[field]));
    }
}

QString CurrentOptionTuple() {
    QStringList positions;
    for (const QComboBox* combo : TupleCombos()) positions << QString::number(combo->currentIndex());
    return positions.join(OptionTupleSeparator);
}
