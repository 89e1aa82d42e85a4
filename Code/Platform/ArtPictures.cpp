#include "Platform/ArtPictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRect>
#include <QSvgRenderer>

qreal ArtPixelRatio() {
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

QPixmap ArtPixmap(const QString& name, const QSize& size, qreal ratio) {
    QSvgRenderer renderer(QStringLiteral(":/Art/%1.svg").arg(name));
    if (!renderer.isValid()) return QPixmap();
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    painter.end();
    image.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(image);
}

QPixmap NineSlice(const QPixmap& picture, const QRect& stretch, const QSize& size) {
    const qreal ratio = picture.devicePixelRatio();
    const QSize from = picture.deviceIndependentSize().toSize();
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
            if (!source.isEmpty() && !target.isEmpty()) painter.drawPixmap(target, picture, source);
        }
    return grown;
}

QBitmap ArtOutline(const QPixmap& picture) {
    // A window's mask counts logical pixels. An edge pixel belongs to the
    // window when the art covers at least half of it.
    QImage image = picture.toImage();
    const QSize logical = picture.deviceIndependentSize().toSize();
    if (image.size() != logical)
        image = image.scaled(logical, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(1.0);
    return QBitmap::fromImage(image.createAlphaMask(Qt::ThresholdAlphaDither));
}
