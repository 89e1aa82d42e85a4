// The catalogues: every source text of the English catalogue has a translation
// in each language, with the same arguments and accelerators; the English
// catalogue is empty; and the catalogue chosen for a desktop's languages.
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include "Options/InterfaceLanguage.h"

namespace {

struct SourceText {
    QString Context;
    QString Source;
};

// The source texts of a catalogue, in its order.
QList<SourceText> SourceTexts(const QString& tsFile) {
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QList<SourceText> texts;
    QString context;
    QXmlStreamReader xml(&file);
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"name") context = xml.readElementText();
        if (xml.name() == u"source") texts.append({context, xml.readElementText()});
    }
    return texts;
}

// Each argument ("%1", "%2") with the number of times it occurs.
QMap<QString, int> Arguments(const QString& text) {
    static const QRegularExpression Argument(QStringLiteral("%\\d+"));
    QMap<QString, int> found;
    for (const QRegularExpressionMatch& match : Argument.globalMatch(text)) ++found[match.captured()];
    return found;
}

// Accelerator marks: an "&" before a character other than a blank; "&&" is a
// literal ampersand.
int Accelerators(const QString& text) {
    static const QRegularExpression Mark(QStringLiteral("&[^&\\s]"));
    QString single = text;
    single.remove(QStringLiteral("&&"));
    return static_cast<int>(single.count(Mark));
}

QString Catalogue(const QString& language) {
    return QStringLiteral(MOVARIN_QM_DIR "/movarin_") + language + QStringLiteral(".qm");
}

const QString EnglishSources = QStringLiteral(MOVARIN_TS_DIR "/movarin_en.ts");

}  // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void englishIsEmpty() {
        QVERIFY(!SourceTexts(EnglishSources).isEmpty());
        QTranslator english;
        QVERIFY(english.load(Catalogue(QStringLiteral("en"))));
        QVERIFY(english.isEmpty());
    }

    void complete_data() {
        QTest::addColumn<QString>("language");
        for (const TInterfaceLanguage& language : InterfaceLanguages())
            if (language.Code != QLatin1String("en"))
                QTest::newRow(qPrintable(language.Code)) << language.Code;
    }

    void complete() {
        QFETCH(QString, language);
        const QList<SourceText> sources = SourceTexts(EnglishSources);
        QTranslator catalogue;
        QVERIFY2(catalogue.load(Catalogue(language)), qPrintable(Catalogue(language)));
        QStringList faults;
        for (const SourceText& text : sources) {
            const QString translated =
                catalogue.translate(text.Context.toUtf8().constData(), text.Source.toUtf8().constData());
            const QString where = text.Context + QStringLiteral(": \"") + text.Source + u'"';
            if (translated.isEmpty())
                faults << QStringLiteral("no translation for ") + where;
            else if (Arguments(translated) != Arguments(text.Source))
                faults << QStringLiteral("arguments differ in ") + where;
            else if (Accelerators(translated) != Accelerators(text.Source))
                faults << QStringLiteral("accelerators differ in ") + where;
        }
        if (faults.isEmpty())
            qInfo("%s: complete, %lld texts", qPrintable(language), static_cast<long long>(sources.size()));
        else
            qInfo("%s: %lld of %lld texts faulty", qPrintable(language),
                  static_cast<long long>(faults.size()), static_cast<long long>(sources.size()));
        QVERIFY2(faults.isEmpty(),
                 qPrintable(faults.first(std::min<qsizetype>(faults.size(), 5)).join(u'\n')));
    }

    void catalogueFor_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("desktop");
        QTest::addColumn<QString>("catalogue");
        QTest::newRow("German desktop") << QString() << QStringList{"de-DE", "de"} << "de";
        QTest::newRow("English listed first") << QString() << QStringList{"en", "de"} << "en";
        QTest::newRow("unknown, then French") << QString() << QStringList{"nl-NL", "fr-FR"} << "fr";
        QTest::newRow("Brazil") << QString() << QStringList{"pt-BR"} << "pt_BR";
        QTest::newRow("Portugal") << QString() << QStringList{"pt-PT"} << QString();
        QTest::newRow("simplified Chinese") << QString() << QStringList{"zh-Hans-CN", "zh-CN"} << "zh_CN";
        QTest::newRow("traditional Chinese") << QString() << QStringList{"zh-Hant-TW"} << QString();
        QTest::newRow("Japanese") << QString() << QStringList{"ja-JP"} << "ja";
        QTest::newRow("chosen over desktop") << "ru" << QStringList{"de-DE"} << "ru";
        QTest::newRow("unknown choice") << "xx" << QStringList{"es-ES"} << "es";
    }

    void catalogueFor() {
        QFETCH(QString, chosen);
        QFETCH(QStringList, desktop);
        QFETCH(QString, catalogue);
        QCOMPARE(CatalogueFor(chosen, desktop), catalogue);
    }
};

QTEST_GUILESS_MAIN(TranslationsTest)
#include "tst_translations.moc"
