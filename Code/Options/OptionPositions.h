#pragma once
// The six option combos an OptionTuple drives, in its field order: video
// size, frame rate, video bitrate, audio bitrate, channels, sample rate.
// Aspect ratio and volume are never part of a tuple.
#include <QString>
#include <QStringList>

inline constexpr int OptionTupleFieldCount = 6;
inline constexpr QChar OptionTupleSeparator = u'|';

// The first position of the main window's quality combo that names a custom
// profile: the quality levels come first.
int FirstProfilePosition();

// Selects in each tuple combo the position its field names. A field equal to
// `unchanged` leaves its combo alone; a position outside the combo's items
// leaves it with no selection. A field that is not a whole number raises the
// integer conversion error, after the combos of the fields before it have
// taken their new positions. `fields` holds exactly six fields.
void SelectTuplePositions(const QStringList& fields, const QString& unchanged);

// The selected positions of the six tuple combos, "|"-joined; a combo with no
// selection gives -1.
QString CurrentOptionTuple();
