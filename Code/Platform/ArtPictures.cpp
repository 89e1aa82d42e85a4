#include "Platform/ArtPictures.h"

#include <QGuiApplication>
#include <QPainter>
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
