#pragma once
// The product art: SVG pictures compiled into the program under ":/Art/",
// drawn at the size a window or button asks for, sharp on every screen.
#include <QBitmap>
#include <QByteArray>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

// The device pixel ratio art is drawn for: the highest of the screens (2 on
// a screen scaled to 200 %), 1 without a screen.
qreal ArtPixelRatio();

// The picture `name` (for example "Splash") for `size` logical pixels, drawn
// at `ratio` device pixels to each and marked with that ratio, so Qt paints
// it at `size`; transparent where the art is. A null pixmap when there is no
// such picture.
QPixmap ArtPixmap(const QString& name, const QSize& size, qreal ratio = ArtPixelRatio());

// The picture `name` with `captions` lettered into the slots its art keeps
// for them, so that its words are in the user's language: the first into
// an empty <text id="caption">, the next into "caption2", then "caption3" and
// so on; each slot gives its caption's place, font, size and colour. A
// picture without slots is drawn as above.
QPixmap ArtPixmap(const QString& name, const QSize& size, const QStringList& captions,
                  qreal ratio = ArtPixelRatio());

// The art's SVG with `captions` in their slots: each in its slot's lettering,
// taken a pixel smaller at a time (FittingSize) where it would reach closer
// than 4 units to the picture's edge (both edges for a centred slot). The SVG
// as it is when it has no slots.
QByteArray LetteredArt(const QByteArray& svg, const QStringList& captions);

// The outline a window takes from its picture: its non-transparent pixels,
// in logical pixels whatever ratio the picture was drawn at; a pixel the
// art covers at least half of is inside.
// The picture drawn larger as nine slices: the corners as they are, the
// band `stretch` (in logical pixels) drawn wider and taller, the edges
// beside it stretched one way only. A band of one colour across the picture
// keeps the result as sharp as the picture at any size and pixel ratio.
QPixmap NineSlice(const QPixmap& picture, const QRect& stretch, const QSize& size);

QBitmap ArtOutline(const QPixmap& picture);
