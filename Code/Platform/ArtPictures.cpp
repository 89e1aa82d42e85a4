#include "Platform/ArtPictures.h"

#include <QPainter>
#include <QSvgRenderer>

QPixmap ArtPixmap(const QString& name, const QSize& size) {
    QSvgRenderer renderer(QStringLiteral(":/Art/%1.svg").arg(name));
    if (!renderer.isValid()) return QPixmap();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return QPixmap::fromImage(image);
}

QBitmap ArtOutline(const QPixmap& picture) {
    return picture.mask();
}
