// The product art as the windows ask for it: every picture they name is
// there and draws something, a disabled button's picture is dimmed, pictures
// are drawn for the screen's pixel ratio, and a window's outline does not
// depend on that ratio.
#include <QApplication>
#include <QFile>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QtTest>

#include "Platform/ArtPictures.h"

namespace {

// The background size is shared by the picture list and the outline test.
const QSize BackgroundSize(686, 486);

// The picture buttons' art and sizes.
const QList<std::pair<const char*, QSize>>& ButtonPictures() {
    // Each button is later expanded into its four states, so 18 buttons give 72 rows.
    static const QList<std::pair<const char*, QSize>> buttons{{"WindowMinimize", QSize(26, 25)},
                                                              {"WindowClose", QSize(30, 30)},
                                                              {"HomePage", QSize(48, 48)},
                                                              {"EMail", QSize(48, 48)},
                                                              {"About", QSize(48, 48)},
                                                              {"Help", QSize(48, 48)},
                                                              {"Update", QSize(48, 48)},
                                                              {"PlayerPlay", QSize(20, 20)},
                                                              {"PlayerPause", QSize(20, 20)},
                                                              {"PlayerStop", QSize(20, 20)},
                                                              {"Options", QSize(70, 20)},
                                                              {"Browse", QSize(70, 20)},
                                                              {"SelectOutputFolder", QSize(29, 26)},
                                                              {"OpenFile", QSize(100, 25)},
                                                              {"RemoveFile", QSize(100, 25)},
                                                              {"ClearFile", QSize(100, 25)},
                                                              {"Convert", QSize(100, 35)},
                                                              {"Stop", QSize(100, 25)}};
    return buttons;
}

// Share of pixels that are not fully transparent.
double CoveredShare(const QPixmap& picture) {
    // Converting to ARGB32 lets qAlpha read the alpha of pixel directly, whatever format the
    // pixmap had.
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    qint64 covered = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) covered += qAlpha(image.pixel(x, y)) != 0;
    // For example, a 100 by 25 picture with 30 covered pixels gives 0.012.
    return double(covered) / (qint64(image.width()) * image.height());
}

// The luminance of the brightest pixel the picture covers at least half:
// its sign or its label.
int BrightestLuminance(const QPixmap& picture) {
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    int brightest = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) >= 128) brightest = std::max(brightest, qGray(image.pixel(x, y)));
    return brightest;
}

}  // namespace

// Pictures are drawn from the art at explicit sizes and ratios; each check compares pixels of the
// result, not the art files.
class ArtPicturesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyPictureIsThere_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        for (const auto& [button, size] : ButtonPictures())
            for (const char* state : {"Normal", "Pressed", "Hover", "Disabled"}) {
                const QString name = QString::fromLatin1(button) + QLatin1String(state);
                QTest::newRow(qPrintable(name)) << name << size;
            }
        // These pictures have a single state, giving 14 more rows, 86 in all.
        const auto pictures = {std::pair{"Background", BackgroundSize},
                               {"Splash", QSize(442, 265)},
                               {"ConvertingBackground", QSize(435, 205)},
                               {"Logo", QSize(257, 155)},
                               {"ClockBackground", QSize(80, 20)},
                               {"Separator", QSize(372, 1)},
                               {"Movarin", QSize(256, 256)},
                               {"HeaderCheck", QSize(16, 16)},
                               {"HeaderFileName", QSize(16, 16)},
                               {"HeaderFileSize", QSize(16, 16)},
                               {"HeaderDuration", QSize(16, 16)},
                               {"HeaderStartTime", QSize(16, 16)},
                               {"HeaderEndTime", QSize(16, 16)},
                               {"HeaderCutTime", QSize(16, 16)}};
        for (const auto& [name, size] : pictures) QTest::newRow(name) << QString::fromLatin1(name) << size;
    }

    void everyPictureIsThere() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        // At ratio 1.0 the pixmap's pixel size equals the logical size asked for.
        const QPixmap picture = ArtPixmap(name, size, 1.0);
        QVERIFY2(!picture.isNull(), qPrintable(name));
        QCOMPARE(picture.size(), size);
        // For the 372 by 1 separator, the 1% threshold means at least 4 covered pixels.
        QVERIFY2(CoveredShare(picture) > 0.01, qPrintable(name));
    }

    // A disabled button still shows what it is, but its sign and label are
    // dimmed well below those of the button that works.
    void disabledLooksDimmed_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QSize>("size");
        for (const auto& [button, size] : ButtonPictures()) QTest::newRow(button) << QString(button) << size;
    }
    void disabledLooksDimmed() {
        QFETCH(QString, button);
        QFETCH(QSize, size);
        // Lettered as the windows letter them, where the art has a slot.
        const QString caption = QStringLiteral("Caption");
        // Both states are lettered with the same caption, so only the dimming can make them
        // differ.
        const int normal = BrightestLuminance(ArtPixmap(button + "Normal", size, {caption}, 1.0));
        const int disabled = BrightestLuminance(ArtPixmap(button + "Disabled", size, {caption}, 1.0));
        // A disabled value of 0 would mean nothing is shown; for example, a normal value of 240
        // lets the disabled one be at most 179.
        QVERIFY2(disabled > 0 && disabled * 4 < normal * 3,
                 qPrintable(QString("normal %1, disabled %2").arg(normal).arg(disabled)));
    }

    // This overload takes no ratio; an unknown name gives a null pixmap instead of an empty
    // picture.
    void unknownPictureIsNull() { QVERIFY(ArtPixmap("NoSuchPicture", QSize(10, 10)).isNull()); }

    void pictureIsDrawnForTheRatio_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("100 %") << 1.0;
        QTest::newRow("150 %") << 1.5;
        QTest::newRow("200 %") << 2.0;
    }

    void pictureIsDrawnForTheRatio() {
        QFETCH(qreal, ratio);
        const QPixmap picture = ArtPixmap("OpenFileNormal", QSize(100, 25), ratio);
        // At 1.5, 100 by 37.5 rounds to 150 by 38 pixels, which is 100 by about 25.33 logical
        // pixels, within the one-pixel allowance below.
        QCOMPARE(picture.size(), (QSizeF(100, 25) * ratio).toSize());
        QCOMPARE(picture.devicePixelRatio(), ratio);
        // A fractional ratio rounds to whole device pixels: within one logical pixel.
        const QSizeF painted = picture.deviceIndependentSize();
        QVERIFY(qAbs(painted.width() - 100) < 1 && qAbs(painted.height() - 25) < 1);
    }

    // The outline image is compared by pixel index, and pixel (0, 0) stands for outside in both
    // images.
    void outlineIsTheSameAtEveryRatio() {
        const QImage at1 = ArtOutline(ArtPixmap("Background", BackgroundSize, 1.0)).toImage();
        const QImage at2 = ArtOutline(ArtPixmap("Background", BackgroundSize, 2.0)).toImage();
        QCOMPARE(at1.size(), BackgroundSize);
        QCOMPARE(at2.size(), BackgroundSize);
        qint64 differing = 0, inside = 0;
        for (int y = 0; y < BackgroundSize.height(); ++y)
            for (int x = 0; x < BackgroundSize.width(); ++x) {
                const bool in1 = at1.pixelIndex(x, y) != at1.pixelIndex(0, 0);
                // This counts the pixels that are inside at one ratio and outside at the other.
                differing += in1 != (at2.pixelIndex(x, y) != at2.pixelIndex(0, 0));
                inside += in1;
            }
        // Only antialiased edge pixels may fall either way.
        QVERIFY2(differing < 200, qPrintable(QString::number(differing)));
        // The window's body is in, the corners and the strip below it are out.
        QVERIFY(inside > qint64(BackgroundSize.width()) * 400);
        // The centre is inside; a pixel near the top-left corner and one in the strip near the
        // bottom are outside.
        QVERIFY(at1.pixelIndex(343, 240) != at1.pixelIndex(0, 0));
        QCOMPARE(at1.pixelIndex(5, 25), at1.pixelIndex(0, 0));
        QCOMPARE(at1.pixelIndex(343, 470), at1.pixelIndex(0, 0));
    }

    // Each caption is lettered into its own slot of the picture, in the
    // slot's size when it fits and smaller when it does not, always on the
    // slot's line between its start and the picture's edge, and read as
    // text, never as markup.
    void captionIsLetteredToFit_data() {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QList<bool>>("keepTheirSize");
        // keepTheirSize says whether each caption keeps its slot's font size or must shrink.
        QTest::newRow("fits") << "OpenFileNormal" << QStringList{"Add Files"} << QList<bool>{true};
        QTest::newRow("too long") << "OpenFileNormal" << QStringList{"Dateien laden"} << QList<bool>{false};
        QTest::newRow("CJK") << "OptionsHover" << QStringList{"オプション"} << QList<bool>{false};
        // Markup characters must come back as literal text, so they are escaped in the lettered
        // SVG.
        QTest::newRow("markup") << "ConvertNormal" << QStringList{"<b>&"} << QList<bool>{true};
        QTest::newRow("centred")
            << "Logo" << QStringList{"Add files, then press Play to preview them, or drop them on the list"}
            << QList<bool>{false};
        // The Splash art has three slots, caption, caption2 and caption3, each filled and sized on
        // its own.
        QTest::newRow("slots of their own")
            << "Splash"
            << QStringList{"Batch video converter",
                           "Trim, preview and convert clips for your phone, your tablet and your television",
                           "Starting up…"}
            << QList<bool>{true, false, true};
    }
    void captionIsLetteredToFit() {
        QFETCH(QString, art);
        QFETCH(QStringList, captions);
        QFETCH(QList<bool>, keepTheirSize);
        QFile file(":/Art/" + art + ".svg");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        // The lettered copy is compared with the unlettered SVG to find each slot's size and
        // position.
        const QByteArray lettered = LetteredArt(svg, captions);
        const QSize picture = QSvgRenderer(svg).defaultSize();
        // An unlettered drawing at the art's own size is the reference for finding the pixels a
        // caption changes.
        const QImage bare = ArtPixmap(art, picture, 1.0).toImage();

        for (qsizetype index = 0; index < captions.size(); ++index) {
            // The first slot is named caption; later ones add their position from 2, so index 1
            // gives caption2.
            const QString id =
                index == 0 ? QStringLiteral("caption") : QStringLiteral("caption%1").arg(index + 1);
            QXmlStreamReader before(svg), after(lettered);
            // The reader is left on the matching element, so readElementText below reads that
            // slot's own text.
            const auto slot = [&id](QXmlStreamReader& reader) {
                while (reader.readNextStartElement() || !reader.atEnd())
                    if (reader.isStartElement() && reader.attributes().value(QLatin1String("id")) == id)
                        return reader.attributes();
                return QXmlStreamAttributes();
            };
            const QXmlStreamAttributes empty = slot(before), filled = slot(after);
            const qreal size = filled.value(QLatin1String("font-size")).toDouble();
            QCOMPARE(after.readElementText(), captions[index]);
            // A shrunk caption has a font size different from its slot's; a kept one has the same.
            QCOMPARE(size == empty.value(QLatin1String("font-size")).toDouble(), keepTheirSize[index]);
            // Shrinking stops at a font size of 8.
            QVERIFY(size >= 8);

            // What this caption alone adds lies on its slot's line, between
            // its start and the edge.
            QStringList alone(captions.size());
            // The other slots get empty strings, so every pixel that changes belongs to this
            // caption alone.
            alone[index] = captions[index];
            const QImage drawn = ArtPixmap(art, picture, alone, 1.0).toImage();
            QRect changed;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    if (bare.pixel(x, y) != drawn.pixel(x, y)) changed |= QRect(x, y, 1, 1);
            QVERIFY2(!changed.isEmpty(), "nothing lettered");
            const qreal x = empty.value(QLatin1String("x")).toDouble();
            const qreal baseline = empty.value(QLatin1String("y")).toDouble();
            const QStringView anchor = empty.value(QLatin1String("text-anchor"));
            const bool fromStart = anchor.isEmpty() || anchor == QLatin1String("start");
            // A slot anchored at its start may begin no more than one pixel left of x; others only
            // need to stay 2 pixels from the left edge. For a baseline of 16 and a size of 10, the
            // rows may run from 5 to 22.
            QVERIFY2(changed.left() >= (fromStart ? x - 1 : 2) && changed.right() <= picture.width() - 3 &&
                         changed.top() >= baseline - size - 1 && changed.bottom() <= baseline + size / 2 + 1,
                     qPrintable(QString("%1 lettered at %2, %3 to %4, %5")
                                    .arg(id)
                                    .arg(changed.left())
                                    .arg(changed.top())
                                    .arg(changed.right())
                                    .arg(changed.bottom())));
        }
    }

    void pictureWithoutSlotIsDrawnAsItIs() {
        QFile file(":/Art/PlayerPlayNormal.svg");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        // Art without a caption slot comes back byte for byte unchanged.
        QCOMPARE(LetteredArt(svg, {"Play"}), svg);
    }
};

// This main creates an application object before running the tests.
QTEST_MAIN(ArtPicturesTest)
#include "tst_artPictures.moc"
