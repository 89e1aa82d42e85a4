#pragma once
// The product art: SVG pictures compiled into the program under ":/Art/",
// drawn at the size a window or button asks for, sharp on every screen.
#include <QBitmap>
#include <QByteArray>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

// The device pixel ratio art is drawn for: the highest of the screens (2 on
// a screen scaled to 200 %), 1 without a screen.
qreal ArtPixelRatio();

// The picture `name` (for example "Splash") for `size` logical pixels, drawn
// at `ratio` device pixels to each and marked with that ratio, so Qt paints
// it at `size`; transparent where the art is. A null pixmap when there is no
// such picture.
QPixmap ArtPixmap(const QString& name, const QSize& size, qreal ratio = ArtPixelRatio());

// The picture `name` with `caption` lettered into the slot its art keeps for
// it (an empty <text id="caption"> that gives the place, font, size and
// colour), so that its words are in the user's language. A picture without a
// slot is drawn as above.
QPixmap ArtPixmap(const QString& name, const QSize& size, const QString& caption,
                  qreal ratio = ArtPixelRatio());

// The art's SVG with `caption` in its slot: in the slot's lettering, taken a
// pixel smaller at a time (FittingSize) where it would reach closer than 4
// units to the picture's edge (both edges for a centred slot). The SVG as it
// is when it has no slot.
QByteArray LetteredArt(const QByteArray& svg, const QString& caption);

// The outline a window takes from its picture: its non-transparent pixels,
// in logical pixels whatever ratio the picture was drawn at; a pixel the
// art covers at least half of is inside.
// The picture drawn larger as nine slices: the corners as they are, the
// band `stretch` (in logical pixels) drawn wider and taller, the edges
// beside it stretched one way only. A band of one colour across the picture
// keeps the result as sharp as the picture at any size and pixel ratio.
QPixmap NineSlice(const QPixmap& picture, const QRect& stretch, const QSize& size);

QBitmap ArtOutline(const QPixmap& picture);
