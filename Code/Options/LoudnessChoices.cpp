/*
 * Offers the loudness targets and reads the LUFS number out of a stored English item text.
 */
#include "Options/LoudnessChoices.h"

#include <QCoreApplication>

QStringList LoudnessItems() {
    // Shown in the user's language, stored in English.
    return {QT_TRANSLATE_NOOP("FormatTables", "Off"),
            QT_TRANSLATE_NOOP("FormatTables", "-14 LUFS (web, social)"),
            QT_TRANSLATE_NOOP("FormatTables", "-16 LUFS"),
            QT_TRANSLATE_NOOP("FormatTables", "-23 LUFS (EBU R128)")};
}

std::optional<int> LoudnessLufs(const QString& text) {
    if (text == LoudnessOff || !LoudnessItems().contains(text)) return std::nullopt;
    // The number is the text before the first blank, so "-14 LUFS (web, social)" gives -14. Texts
    // not in the list, translated ones included, give none.
    return text.section(u' ', 0, 0).toInt();
}
