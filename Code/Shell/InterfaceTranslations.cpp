#include "Shell/InterfaceTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "Common/UtilityObjects.h"
#include "Options/ConfigFiles.h"
#include "Options/InterfaceLanguage.h"

namespace {

void InstallCatalogue(QCoreApplication& app, const QString& name, const QString& folder) {
    auto* catalogue = new QTranslator(&app);
    if (catalogue->load(name, folder))
        app.installTranslator(catalogue);
    else
        delete catalogue;
}

}  // namespace

void InstallTranslations(QCoreApplication& app) {
    // The program-wide objects are made later, under the splash.
    const QString settings = ConfigFilePath(TAppFunc().AppFolder(), UserSettingsFileName);
    const QString language = CatalogueFor(ChosenInterfaceLanguage(settings), QLocale::system().uiLanguages());
    // English is the language of the source texts: its catalogue is empty,
    // and a desktop that lists English first gets English.
    if (language.isEmpty() || language == QLatin1String("en")) return;
    InstallCatalogue(app, QStringLiteral("qtbase_") + language,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    InstallCatalogue(app, QStringLiteral("movarin_") + language, QStringLiteral(":/i18n"));
}
