/*
 * Gives labels their object names and buddies, makes the pixel-sized lettering, and shrinks a
 * control's lettering until its text fits the room its style leaves it. Each FitLettering overload
 * measures that room from the control's style, gathers the texts that must fit, and hands both to
 * FontFitting, which steps the size down through FittingSize.
 */
#include "Common/Controls.h"

#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <algorithm>

QLabel* CaptionLabel(QWidget* parent, const QString& objectName, const QString& caption, QWidget* buddy) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(objectName);
    if (buddy) label->setBuddy(buddy);
    return label;
}

QFont LetteringFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

namespace {

// `font`, a pixel (or, for a font sized in points, half a point) smaller at a
// time, down to 8, until the widest of `texts` fits in `width`.
QFont FontFitting(QFont font, const QStringList& texts, int width) {
    // pixelSize() is -1 for a font sized in points, so this picks which unit is stepped.
    const bool inPixels = font.pixelSize() > 0;
    const auto widestAt = [&font, &texts, inPixels](qreal size) {
        if (inPixels)
            font.setPixelSize(qRound(size));
        else
            font.setPointSizeF(size);
        int advance = 0;
        for (const QString& text : texts)
            advance = std::max(advance, QFontMetrics(font).horizontalAdvance(text));
        return qreal(advance);
    };
    const qreal size = inPixels ? font.pixelSize() : font.pointSizeF();
    // widestAt leaves the font at the last size it tried; calling it once more with the chosen
    // size sets the font to that size. For example, at 14 pixels a 120-pixel text in 100 pixels
    // steps down to the first size that fits.
    widestAt(FittingSize(size, inPixels ? 1 : 0.5, width, widestAt));
    return font;
}

}  // namespace

qreal FittingSize(qreal size, qreal step, qreal width, const std::function<qreal(qreal)>& advanceAt) {
    constexpr qreal Smallest = 8;
    while (size > Smallest && advanceAt(size) > width) size = std::max(Smallest, size - step);
    return size;
}

void FitLettering(QLabel* caption, int width) {
    caption->setFont(FontFitting(caption->font(), {caption->text()}, width));
}

void FitLettering(QComboBox* list) {
    QStyleOptionComboBox field;
    field.initFrom(list);
    field.editable = list->isEditable();
    field.frame = list->hasFrame();
    // The style draws the chosen item a little inside its field.
    constexpr int Inset = 4;
    // The room is the width of the field that shows the chosen item, less that inset.
    const int room = list->style()
                         ->subControlRect(QStyle::CC_ComboBox, &field, QStyle::SC_ComboBoxEditField, list)
                         .width() -
                     Inset;
    QStringList items;
    for (int index = 0; index < list->count(); ++index) items << list->itemText(index);
    list->setFont(FontFitting(list->font(), items, room));
}

void FitLettering(QPushButton* button) {
    QStyleOptionButton face;
    face.initFrom(button);
    face.text = button->text();
    const int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &face, button).width();
    button->setFont(FontFitting(button->font(), {button->text()}, room));
}

void FitLettering(QHeaderView* header) {
    const QAbstractItemModel* model = header->model();
    if (!model) return;
    // The style draws a caption inside the section's margins, a picture's
    // width and two pixels after the picture.
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const int picture = header->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, header) + 2;
    QFont font = header->font();
    for (int section = 0; section < header->count(); ++section) {
        // A stretching section's width follows the others, so it sets no limit.
        if (header->sectionResizeMode(section) == QHeaderView::Stretch) continue;
        const QString caption = model->headerData(section, header->orientation()).toString();
        if (caption.isEmpty()) continue;
        const bool pictured = !model->headerData(section, header->orientation(), Qt::DecorationRole).isNull();
        // Each section starts from the font the one before left, and that font only shrinks, so
        // the header ends at the smallest size any section needed.
        font = FontFitting(font, {caption},
                           header->sectionSize(section) - 2 * margin - (pictured ? picture : 0));
    }
    header->setFont(font);
}

void SetLettering(QWidget* control, int pixelSize, const QColor& colour, bool bold) {
    control->setFont(LetteringFont(pixelSize, bold));
    QPalette colours = control->palette();
    colours.setColor(QPalette::WindowText, colour);
    colours.setColor(QPalette::Text, colour);
    control->setPalette(colours);
}

void CentreOnScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    // Without a screen the window stays where it is.
    if (screen) window->move(screen->availableGeometry().center() - window->rect().center());
}
