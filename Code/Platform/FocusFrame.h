#pragma once
// The frame that shows which control has the keyboard: a 2-pixel band in the
// skin's accent (the palette's highlight) with a dark line inside it, so it
// stands out on a green face as well as on the dark ground.
#include <Qt>

class QPainter;
class QPalette;
class QRect;

// Draws the frame along the given edges of rect, inside it; a row of a list
// takes its top and bottom in every cell and its sides at its ends.
void DrawFocusFrame(QPainter& painter, const QRect& rect, const QPalette& palette,
                    Qt::Edges edges = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
