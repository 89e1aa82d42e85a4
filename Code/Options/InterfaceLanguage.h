#pragma once
// The languages Movarin's windows speak, and the user's choice among them,
// kept in the user settings and read when the program starts.
#include <QList>
#include <QString>
#include <QStringList>

struct TInterfaceLanguage {
    QString Code;     // the catalogue's suffix: "de", "pt_BR"
    QString OwnName;  // the language named in its own words
};

// Every language with a catalogue, English first.
QList<TInterfaceLanguage> InterfaceLanguages();

// The code the user chose in the Options dialog, as the user settings file
// `settingsFile` keeps it; empty for the desktop's language, also when the
// file names a language Movarin has no catalogue for.
QString ChosenInterfaceLanguage(const QString& settingsFile);
// Keeps the user's choice there; an empty code stands for the desktop's language.
void KeepInterfaceLanguage(const QString& settingsFile, const QString& code);

// The catalogue to load: the chosen one, or else the first of the desktop's
// languages (as QLocale::uiLanguages() lists them, "de-DE", "pt-BR", "zh-Hans-CN")
// that Movarin speaks, matched on language and, for Portuguese and Chinese, on
// country or script; empty when none matches (the program stays in English).
QString CatalogueFor(const QString& chosen, const QStringList& desktopLanguages);
