/*
 * Lists the interface languages that have catalogues, reads and writes the user's choice under the
 * Language key of the settings section, and picks the catalogue to load. A stored code counts only
 * when it appears in InterfaceLanguages. Otherwise the desktop's languages are tried in order,
 * matched through QLocale on language, with the territory deciding Portuguese and the script
 * deciding Chinese.
 */
#include "Options/InterfaceLanguage.h"

#include <QLocale>

#include <algorithm>

#include "Common/IniFile32.h"
#include "Options/ConfigFiles.h"

namespace {

// Written only when the user changes the choice, so that settings files of
// earlier versions stay as they were.
const QString LanguageKey = QStringLiteral("Language");

bool Speaks(const QString& code) {
    // The list is built afresh on each call, and codes are compared exactly, so "pt-BR", "PT_BR"
    // or an empty code are not spoken.
    const QList<TInterfaceLanguage> languages = InterfaceLanguages();
    return std::any_of(languages.cbegin(), languages.cend(),
                       [&code](const TInterfaceLanguage& language) { return language.Code == code; });
}

// Movarin's catalogue for one of the desktop's languages, or empty.
QString CatalogueOf(const QString& desktopLanguage) {
    // QLocale parses names such as "de-DE" or "zh-Hans-CN" into language, script and territory.
    const QLocale locale(desktopLanguage);
    switch (locale.language()) {
        case QLocale::English:
            return QStringLiteral("en");
        case QLocale::German:
            return QStringLiteral("de");
        case QLocale::French:
            return QStringLiteral("fr");
        case QLocale::Spanish:
            return QStringLiteral("es");
        case QLocale::Russian:
            return QStringLiteral("ru");
        case QLocale::Japanese:
            return QStringLiteral("ja");
        case QLocale::Portuguese:
            // Only the Brazilian catalogue exists; Portugal's spelling differs.
            return locale.territory() == QLocale::Brazil ? QStringLiteral("pt_BR") : QString();
        case QLocale::Chinese:
            // "zh-Hans-CN" gives zh_CN; "zh-Hant-TW" gives empty, and the caller moves on to the
            // next desktop language.
            return locale.script() == QLocale::SimplifiedChineseScript ? QStringLiteral("zh_CN") : QString();
        default:
            return {};
    }
}

}  // namespace

QList<TInterfaceLanguage> InterfaceLanguages() {
    return {{QStringLiteral("en"), QStringLiteral("English")},
            {QStringLiteral("de"), QStringLiteral("Deutsch")},
            {QStringLiteral("fr"), QStringLiteral("Français")},
            {QStringLiteral("es"), QStringLiteral("Español")},
            {QStringLiteral("pt_BR"), QStringLiteral("Português (Brasil)")},
            {QStringLiteral("ru"), QStringLiteral("Русский")},
            {QStringLiteral("zh_CN"), QStringLiteral("简体中文")},
            {QStringLiteral("ja"), QStringLiteral("日本語")}};
}

QString ChosenInterfaceLanguage(const QString& settingsFile) {
    // A missing key reads as empty, which then stands for the desktop's language.
    const QString code = TIniFile32(settingsFile).ReadString(UserSettingsSection, LanguageKey, QString());
    return Speaks(code) ? code : QString();
}

void KeepInterfaceLanguage(const QString& settingsFile, const QString& code) {
    // An empty code is written as it is, so reading it back gives empty and the desktop's
    // languages decide.
    TIniFile32(settingsFile).WriteString(UserSettingsSection, LanguageKey, code);
}

QString CatalogueFor(const QString& chosen, const QStringList& desktopLanguages) {
    // A valid choice wins. Otherwise the first match wins: for "pt-PT" then "fr-FR", Portugal
    // gives empty and French gives "fr".
    if (Speaks(chosen)) return chosen;
    for (const QString& language : desktopLanguages) {
        const QString catalogue = CatalogueOf(language);
        if (!catalogue.isEmpty()) return catalogue;
    }
    return {};
}
