#pragma once
// The product art: SVG pictures compiled into the program under ":/Art/",
// drawn at the size a window or button asks for.
#include <QBitmap>
#include <QPixmap>
#include <QString>

// The picture `name` (for example "Splash") drawn at `size`, transparent
// where the art is; a null pixmap when there is no such picture.
QPixmap ArtPixmap(const QString& name, const QSize& size);

// The outline a window takes from its picture: its non-transparent pixels.
QBitmap ArtOutline(const QPixmap& picture);
