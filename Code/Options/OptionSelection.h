#pragma once
// Filling option combos from the tables. Every fill appends: items already in
// the combo stay, so a combo is filled once, while it is empty.
#include <QStringList>

class QComboBox;

// Appends each item shown in the user's language, keeping its stored English
// text as its data, which the command line and the settings read.
void AddStoredItems(QComboBox* combo, const QStringList& items);
// The stored English text of the combo's chosen item (its data), or the
// text shown when the item has none.
QString StoredText(const QComboBox* combo);

// The option list's items, then its default position selected.
void FillComboFromList(QComboBox* combo, const QStringList& optionList);
// The quality levels, then every custom-profile name in file order, with
// "Normal Quality" selected.
void FillQualityCombo(QComboBox* combo);
