/*
 * Draws a focus frame along the chosen edges of a rectangle: a one-pixel line in the palette's
 * shadow colour just inside a two-pixel band in its highlight colour.
 */
#include "Platform/FocusFrame.h"

#include <QPainter>
#include <QPalette>
#include <QRect>

namespace {

constexpr int BandWidth = 2;

// The strip of `width` pixels along one edge of rect, inside it.
QRect Strip(const QRect& rect, Qt::Edge edge, int from, int width) {
    switch (edge) {
        case Qt::LeftEdge:
            return {rect.left() + from, rect.top(), width, rect.height()};
        case Qt::RightEdge:
            // right() is the last pixel column, so adding 1 reaches past it: at x 0 and width 10,
            // a 2-wide strip from 0 starts at 8 and covers columns 8 and 9.
            return {rect.right() + 1 - from - width, rect.top(), width, rect.height()};
        case Qt::TopEdge:
            return {rect.left(), rect.top() + from, rect.width(), width};
        case Qt::BottomEdge:
            return {rect.left(), rect.bottom() + 1 - from - width, rect.width(), width};
    }
    return {};
}

}  // namespace

void DrawFocusFrame(QPainter& painter, const QRect& rect, const QPalette& palette, Qt::Edges edges) {
    const QColor accent = palette.color(QPalette::Active, QPalette::Highlight);
    const QColor inner = palette.color(QPalette::Active, QPalette::Shadow);
    for (const Qt::Edge edge : {Qt::LeftEdge, Qt::TopEdge, Qt::RightEdge, Qt::BottomEdge}) {
        if (!(edges & edge)) continue;
        // Offset BandWidth puts the dark line just inside the band painted next.
        painter.fillRect(Strip(rect, edge, BandWidth, 1), inner);
    }
    // The accent goes over the dark line's ends, so the corners stay green.
    for (const Qt::Edge edge : {Qt::LeftEdge, Qt::TopEdge, Qt::RightEdge, Qt::BottomEdge}) {
        if (!(edges & edge)) continue;
        painter.fillRect(Strip(rect, edge, 0, BandWidth), accent);
    }
}
