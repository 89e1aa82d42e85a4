/*
 * Draws a button from four lettered pixmaps of the product art, and each paint picks one by its
 * enabled, pressed and hover state. The pixmaps are redrawn whenever the button's text differs
 * from the text they carry, so a later setText shows at the next paint. Enter and leave events
 * only add a repaint, so the hover picture follows the mouse.
 */
#include "Platform/PictureButton.h"

#include <QPainter>
#include <QRect>

#include "Platform/ArtPictures.h"
#include "Platform/FocusFrame.h"

PictureButton::PictureButton(const QString& art, const QString& commandName, const QSize& size,
                             QWidget* parent)
    : QAbstractButton(parent), art(art) {
    // The size is set before lettering, because the pictures are drawn at the button's size.
    resize(size);
    setText(commandName);
    Letter();
    setAccessibleName(commandName);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

void PictureButton::Letter() {
    lettered = text();
    normal = ArtPixmap(art + "Normal", size(), {lettered});
    pressed = ArtPixmap(art + "Pressed", size(), {lettered});
    hovered = ArtPixmap(art + "Hover", size(), {lettered});
    disabled = ArtPixmap(art + "Disabled", size(), {lettered});
}

void PictureButton::paintEvent(QPaintEvent*) {
    if (text() != lettered) Letter();
    QPainter painter(this);
    // A disabled button may still be under the mouse; it answers neither.
    const QPixmap& picture = !isEnabled() ? disabled : isDown() ? pressed : underMouse() ? hovered : normal;
    painter.drawPixmap(0, 0, picture);
    // The frame is drawn last, so it sits over the picture.
    if (hasFocus()) DrawFocusFrame(painter, rect(), palette());
}

void PictureButton::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    update();
}

void PictureButton::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    update();
}

QAbstractButton* PictureCommand(QWidget* parent, const QString& objectName, const QString& art,
                                const QString& commandName, const QRect& place, const QString& hint) {
    auto* button = new PictureButton(art, commandName, place.size(), parent);
    button->setObjectName(objectName);
    button->move(place.topLeft());
    if (!hint.isEmpty()) button->setToolTip(hint);
    return button;
}
