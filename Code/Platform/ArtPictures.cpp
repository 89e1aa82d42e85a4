/*
 * Draws SVG art from the program's resources into pixmaps marked with a device pixel ratio, and
 * derives grown pictures and window outlines from pixmaps already drawn. Both ArtPixmap overloads
 * resolve the name through ArtFile and render through Drawn. The caption overload first rewrites
 * the SVG text with LetteredArt, which passes each caption in turn to Lettered. Lettered finds the
 * caption's slot by its id and puts the caption in at a size that fits the room the slot's anchor
 * leaves. NineSlice and ArtOutline take the ratio from the pixmap they are given.
 */
#include "Platform/ArtPictures.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QRect>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <algorithm>

#include "Common/Controls.h"

// Without an application object there is no screen to ask, so art is drawn at one device pixel per
// logical pixel.
qreal ArtPixelRatio() {
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

namespace {

QPixmap Drawn(QSvgRenderer& renderer, const QSize& size, qreal ratio) {
    // A missing resource or an SVG the renderer cannot parse leaves it invalid, and the caller
    // gets a null pixmap.
    if (!renderer.isValid()) return QPixmap();
    // The image counts device pixels: 100 x 50 logical at ratio 2 becomes 200 x 100, and the
    // transparent fill keeps the pixels outside the art see-through.
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    painter.end();
    // The ratio is set only after painting, so the painter worked in device pixels and the render
    // rectangle covered the whole image.
    image.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(image);
}

QString ArtFile(const QString& name) {
    return QStringLiteral(":/Art/%1.svg").arg(name);
}

}  // namespace

QPixmap ArtPixmap(const QString& name, const QSize& size, qreal ratio) {
    QSvgRenderer renderer(ArtFile(name));
    return Drawn(renderer, size, ratio);
}

QPixmap ArtPixmap(const QString& name, const QSize& size, const QStringList& captions, qreal ratio) {
    QFile file(ArtFile(name));
    // An absent resource gives a null pixmap, as the plain overload does.
    if (!file.open(QIODevice::ReadOnly)) return QPixmap();
    QSvgRenderer renderer(LetteredArt(file.readAll(), captions));
    return Drawn(renderer, size, ratio);
}

namespace {

// The slot the caption at `index` goes into: "caption", "caption2", "caption3" ...
QString SlotId(qsizetype index) {
    // Index 0 maps to "caption", index 1 to "caption2", index 2 to "caption3".
    return index == 0 ? QStringLiteral("caption") : QStringLiteral("caption%1").arg(index + 1);
}

// `art`, `width` units wide, with `caption` in the slot `id`; as it is
// without that slot.
QString Lettered(const QString& art, qreal width, const QString& id, const QString& caption) {
    // The slot is the nearest "<text" before the id and the first "/>" after it, so only a
    // self-closing text element can take a caption; anything else leaves the art unchanged.
    const qsizetype slotId = art.indexOf(QStringLiteral("id=\"%1\"").arg(id));
    const qsizetype open = slotId < 0 ? -1 : art.lastIndexOf(u"<text", slotId);
    const qsizetype close = slotId < 0 ? -1 : art.indexOf(u"/>", slotId);
    if (open < 0 || close < 0) return art;
    const QString slot = art.mid(open, close + 2 - open);
    QXmlStreamReader reader(slot);
    // The slot is parsed as a document of its own, so that its attributes can be read without
    // parsing the whole SVG.
    if (!reader.readNextStartElement()) return art;
    const QXmlStreamAttributes attributes = reader.attributes();
    const QString sizeText = attributes.value(QLatin1String("font-size")).toString();
    const qreal x = attributes.value(QLatin1String("x")).toDouble();
    constexpr qreal Margin = 4;
    const QStringView anchor = attributes.value(QLatin1String("text-anchor"));
    // Example with width 200: a middle anchor at x 60 gets 2 * (60 - 4) = 112; an end anchor at x
    // 150 gets 146; a start anchor at x 20 gets 176.
    const qreal room = anchor == QLatin1String("middle") ? 2 * (std::min(x, width - x) - Margin)
                       : anchor == QLatin1String("end")  ? x - Margin
                                                         : width - x - Margin;
    // The renderer lays text out at 100 pixels and scales it: so is it measured.
    QFont font(attributes.value(QLatin1String("font-family")).toString());
    font.setBold(attributes.value(QLatin1String("font-weight")) == QLatin1String("bold"));
    // The width grows linearly with the size: an advance of 500 at 100 pixels is 500 * 24 / 100 =
    // 120 units at size 24.
    font.setPixelSize(100);
    const qreal advance = QFontMetricsF(font).horizontalAdvance(caption);
    // FittingSize receives the slot's own size, 1, the room, and a function that gives the
    // caption's width at any size.
    const qreal size =
        FittingSize(sizeText.toDouble(), 1, room, [advance](qreal size) { return advance * size / 100; });
    // Dropping "/>" reopens the element so that the caption can become its content.
    QString lettered = slot.chopped(2);
    // The attribute is found by the text the SVG wrote, so it is rewritten only when the fitted
    // size differs from the slot's own.
    if (size != sizeText.toDouble())
        lettered.replace(QStringLiteral("font-size=\"%1\"").arg(sizeText),
                         QStringLiteral("font-size=\"%1\"").arg(size));
    // Escaping keeps characters such as & and < in a translation from breaking the XML.
    lettered += u'>' + caption.toHtmlEscaped() + QStringLiteral("</text>");
    return art.left(open) + lettered + art.mid(close + 2);
}

}  // namespace

QByteArray LetteredArt(const QByteArray& svg, const QStringList& captions) {
    // x and room are measured in the viewBox's units, so the width is taken from the viewBox as
    // well.
    const qreal width = QSvgRenderer(svg).viewBoxF().width();
    const QString art = QString::fromUtf8(svg);
    QString lettered = art;
    for (qsizetype index = 0; index < captions.size(); ++index)
        lettered = Lettered(lettered, width, SlotId(index), captions[index]);
    // When no slot took a caption, the original bytes come back without a round trip through
    // UTF-16.
    return lettered == art ? svg : lettered.toUtf8();
}

// Example: a 100 x 40 picture, stretch (10, 10, 80, 20), size 300 x 60: dx 200, dy 20, xs {0, 10,
// 90, 100}, xt {0, 10, 290, 300}. The 80-wide middle column is drawn 280 wide.
QPixmap NineSlice(const QPixmap& picture, const QRect& stretch, const QSize& size) {
    const qreal ratio = picture.devicePixelRatio();
    const QSize from = picture.deviceIndependentSize().toSize();
    // The pixmap is allocated in device pixels and marked with the ratio, so the targets below are
    // logical while the sources are scaled by the ratio.
    QPixmap grown(size * ratio);
    grown.setDevicePixelRatio(ratio);
    grown.fill(Qt::transparent);
    const int dx = size.width() - from.width();
    const int dy = size.height() - from.height();
    // Column and row bounds of the slices, in the picture and in the result.
    const int xs[] = {0, stretch.left(), stretch.left() + stretch.width(), from.width()};
    const int ys[] = {0, stretch.top(), stretch.top() + stretch.height(), from.height()};
    const int xt[] = {0, xs[1], xs[2] + dx, xs[3] + dx};
    const int yt[] = {0, ys[1], ys[2] + dy, ys[3] + dy};
    QPainter painter(&grown);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const QRectF source(xs[column] * ratio, ys[row] * ratio, (xs[column + 1] - xs[column]) * ratio,
                                (ys[row + 1] - ys[row]) * ratio);
            const QRectF target(xt[column], yt[row], xt[column + 1] - xt[column], yt[row + 1] - yt[row]);
            // A band that touches an edge leaves that side's slices zero wide, and those slices
            // are skipped.
            if (!source.isEmpty() && !target.isEmpty()) painter.drawPixmap(target, picture, source);
        }
    return grown;
}

// Scaling down with smoothing averages each logical pixel's alpha, and the threshold mask then
// keeps the pixels the art covers at least halfway.
QBitmap ArtOutline(const QPixmap& picture) {
    // A window's mask counts logical pixels. An edge pixel belongs to the
    // window when the art covers at least half of it.
    QImage image = picture.toImage();
    const QSize logical = picture.deviceIndependentSize().toSize();
    if (image.size() != logical)
        image = image.scaled(logical, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // A ratio of 1 makes the mask count plain pixels, matching the window's logical coordinates.
    image.setDevicePixelRatio(1.0);
    return QBitmap::fromImage(image.createAlphaMask(Qt::ThresholdAlphaDither));
}
