// The catalogues: every source text of the English catalogue has a translation
// in each language, with the same arguments and accelerators, in every plural
// form where it counts; the English
// catalogue is empty; and the catalogue chosen for a desktop's languages.
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include "Options/InterfaceLanguage.h"

namespace {

// One source text together with the name of the context that holds it.
struct SourceText {
    QString Context;
    QString Source;
};

// The source texts of a catalogue, in its order.
QList<SourceText> SourceTexts(const QString& tsFile) {
    // An unreadable catalogue gives an empty list. englishIsEmpty turns that into a failure, and
    // complete would then check nothing.
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QList<SourceText> texts;
    QString context;
    QXmlStreamReader xml(&file);
    // readNextStartElement returns false at end elements. Because the loop also runs on until
    // atEnd, it reaches start elements at every depth. Each source is paired with the most recent
    // name element read before it.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"name") context = xml.readElementText();
        if (xml.name() == u"source") texts.append({context, xml.readElementText()});
    }
    return texts;
}

// Each argument ("%1", "%2") with the number of times it occurs.
QMap<QString, int> Arguments(const QString& text) {
    // Each "%" plus digits is counted with its repeats, so "%1 of %1" must keep both copies. "%n"
    // is not matched here.
    static const QRegularExpression Argument(QStringLiteral("%\\d+"));
    QMap<QString, int> found;
    for (const QRegularExpressionMatch& match : Argument.globalMatch(text)) ++found[match.captured()];
    return found;
}

// Accelerator marks: an "&" before a character other than a blank; "&&" is a
// literal ampersand.
int Accelerators(const QString& text) {
    // Removing "&&" first keeps literal ampersands from counting. "Save && &Close" has one mark.
    static const QRegularExpression Mark(QStringLiteral("&[^&\\s]"));
    QString single = text;
    single.remove(QStringLiteral("&&"));
    return static_cast<int>(single.count(Mark));
}

// MOVARIN_QM_DIR must be a string literal, which the preprocessor joins to the literal that
// follows it.
QString Catalogue(const QString& language) {
    return QStringLiteral(MOVARIN_QM_DIR "/movarin_") + language + QStringLiteral(".qm");
}

const QString EnglishSources = QStringLiteral(MOVARIN_TS_DIR "/movarin_en.ts");

}  // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The English source catalogue has texts, yet its compiled catalogue holds no translations, so
    // English shows the source texts as they are.
    void englishIsEmpty() {
        QVERIFY(!SourceTexts(EnglishSources).isEmpty());
        QTranslator english;
        QVERIFY(english.load(Catalogue(QStringLiteral("en"))));
        QVERIFY(english.isEmpty());
    }

    // One row for each interface language except English.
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
        int counted = 0;
        for (const SourceText& text : sources) {
            const QByteArray context = text.Context.toUtf8(), source = text.Source.toUtf8();
            const QString where = text.Context + QStringLiteral(": \"") + text.Source + u'"';
            // A text with a count is looked up for counts that reach every
            // plural form of each language (Russian's turn on the last one or
            // two digits): each form must be there and keep the count.
            const bool withCount = text.Source.contains(QLatin1String("%n"));
            counted += withCount;
            // −1 is QTranslator's "no count" value, used for texts without %n. For texts with %n,
            // the listed counts cover 0, 1, 2–4, 5 and up, the teens 11–12, and endings in 1 and 2
            // after tens and hundreds.
            QList<int> counts{-1};
            if (withCount) counts = {0, 1, 2, 3, 5, 11, 12, 21, 22, 25, 101, 111, 112, 1000};
            for (const int count : counts) {
                const QString translated =
                    catalogue.translate(context.constData(), source.constData(), nullptr, count);
                // The checks run in order: a missing translation, a different set of arguments, a
                // different number of accelerators, then a lost %n. Only the first fault of a text
                // is recorded, and its remaining counts are skipped.
                const QString fault = translated.isEmpty() ? QStringLiteral("no translation for ")
                                      : Arguments(translated) != Arguments(text.Source)
                                          ? QStringLiteral("arguments differ in ")
                                      : Accelerators(translated) != Accelerators(text.Source)
                                          ? QStringLiteral("accelerators differ in ")
                                      : withCount && !translated.contains(QLatin1String("%n"))
                                          ? QStringLiteral("the count is dropped for %1 in ").arg(count)
                                          : QString();
                if (!fault.isEmpty()) {
                    faults << fault + where;
                    break;
                }
            }
        }
        if (faults.isEmpty())
            qInfo("%s: complete, %lld texts, %d of them in plural forms", qPrintable(language),
                  static_cast<long long>(sources.size()), counted);
        else
            qInfo("%s: %lld of %lld texts faulty", qPrintable(language),
                  static_cast<long long>(faults.size()), static_cast<long long>(sources.size()));
        // The failure message lists at most the first five faults.
        QVERIFY2(faults.isEmpty(),
                 qPrintable(faults.first(std::min<qsizetype>(faults.size(), 5)).join(u'\n')));
    }

    // A known chosen code wins over the desktop; an unknown one falls back to the desktop list.
    // Desktop entries are tried in order and the first match wins, so "en" before "de" gives en.
    // Region matters for pt and zh: pt-BR gives pt_BR and zh-Hans-CN gives zh_CN, while pt-PT and
    // zh-Hant-TW give an empty string.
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
