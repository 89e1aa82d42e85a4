/*
 * Parses a fit-size text into megabytes with one case-insensitive pattern and a range check, and
 * supplies the choice's items and a looser pattern for what may be typed while editing.
 */
#include "Options/FitSizes.h"

#include <QRegularExpression>

namespace {

// The largest size the encoder takes, and the smallest.
constexpr double MostMegabytes = 100000;
constexpr double LeastMegabytes = 0.1;

const QRegularExpression& SizeText() {
    // Accepts 1 to 6 digits, optionally one or two decimals after "." or ",", an optional "MB" and
    // blanks around them. "7,5 mb" matches with the capture "7,5".
    static const QRegularExpression size(QStringLiteral("^\\s*(\\d{1,6}(?:[.,]\\d{1,2})?)\\s*(?:MB)?\\s*$"),
                                         QRegularExpression::CaseInsensitiveOption);
    return size;
}

}  // namespace

QStringList FitSizeItems() {
    return {FitSizeOff, "8 MB", "10 MB", "16 MB", "25 MB", "50 MB", "100 MB"};
}

std::optional<double> FitMegabytes(const QString& text) {
    const QRegularExpressionMatch match = SizeText().match(text);
    if (!match.hasMatch()) return std::nullopt;
    const double megabytes = match.captured(1).replace(u',', u'.').toDouble();
    // "0.05" passes the pattern but lies below 0.1, so it gives none.
    if (megabytes < LeastMegabytes || megabytes > MostMegabytes) return std::nullopt;
    return megabytes;
}

QString FitSizePattern() {
    // Every part is optional, so partial input such as "", "O", "Of", "7." or "7 M" is allowed
    // while typing.
    return QStringLiteral("\\s*(?:[Oo][Ff]{0,2}|\\d{1,6}(?:[.,]\\d{0,2})?\\s*(?:[Mm][Bb]?)?)?\\s*");
}
