#pragma once
// Filling option combos from the tables. Every fill appends: items already in
// the combo stay, so a combo is filled once, while it is empty.
#include <QStringList>

class QComboBox;

// The option list's items, then its default position selected.
// The stored English text of the combo's chosen item (its data), or the
// text shown when the item has none.
QString StoredText(const QComboBox* combo);

void FillComboFromList(QComboBox* combo, const QStringList& optionList);
// The quality levels, then every custom-profile name in file order, with
// "Normal Quality" selected.
void FillQualityCombo(QComboBox* combo);
