// TStrFunc: small text helpers, forwarding to the free rules.
#include "Common/TextRules.h"
#include "Common/UtilityObjects.h"

QString TStrFunc::TextAfterLast(const QString& text, const QString& delimiter) const {
    return Text::TextAfterLast(text, delimiter);
}
