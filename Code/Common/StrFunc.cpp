// TStrFunc: small text helpers.
#include "Common/UtilityObjects.h"

QString TStrFunc::TextAfterLast(const QString& text, const QString& delimiter) const {
    // Each round drops everything up to and including the first character of
    // the delimiter's first occurrence; with a one-character delimiter that
    // leaves the part after the last one.
    if (delimiter.isEmpty()) return text;
    qsizetype start = 0;
    for (qsizetype at = text.indexOf(delimiter); at >= 0; at = text.indexOf(delimiter, start)) start = at + 1;
    return text.mid(start);
}
