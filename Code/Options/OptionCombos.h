#pragma once
// Filling combos from the option lists.
#include <QStringList>

class QComboBox;

// Replaces the items of `combo` with those of `optionList` and selects the
// list's default position, without raising a change event.
void FillComboFromList(QComboBox* combo, const QStringList& optionList);

// Every option combo of the main window and the Options dialog at its list's
// default position.
void FillDefaultOptionCombos();
