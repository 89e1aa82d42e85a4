/*
 * A read-only line edit that paints its own text, cut in the middle to fit, while text() keeps the
 * whole path. The tooltip follows every text change, and one text rectangle serves both for
 * measuring the cut and for drawing.
 */
#include "Shell/PathBox.h"

#include <QPainter>
#include <QStyleOptionFrame>

namespace {

// The room a line edit leaves between its frame and its text.
constexpr int TextMargin = 2;

}  // namespace

TPathBox::TPathBox(const QString& path, QWidget* parent) : QLineEdit(path, parent) {
    setReadOnly(true);
    setToolTip(path);
    // Keeps the tooltip equal to the whole path after every setText, not just the one made here.
    connect(this, &QLineEdit::textChanged, this, &QWidget::setToolTip);
}

QRect TPathBox::TextArea() const {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    // The style's contents rectangle less the margin on each side; ShownText and paintEvent both
    // use it, so the cut is made for the very width the text is drawn in.
    return style()
        ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
        .adjusted(TextMargin, 0, -TextMargin, 0);
}

QString TPathBox::ShownText() const {
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, TextArea().width());
}

void TPathBox::paintEvent(QPaintEvent*) {
    // Only the frame and the text are drawn here, without calling QLineEdit's painting, so no
    // cursor or selection is shown.
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.drawText(TextArea(), Qt::AlignLeft | Qt::AlignVCenter, ShownText());
}
