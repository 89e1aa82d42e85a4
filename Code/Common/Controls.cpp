#include "Common/Controls.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>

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

void FitLettering(QLabel* caption, int width) {
    QFont font = caption->font();
    while (QFontMetrics(font).horizontalAdvance(caption->text()) > width && font.pixelSize() > 8)
        font.setPixelSize(font.pixelSize() - 1);
    caption->setFont(font);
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
    if (screen) window->move(screen->availableGeometry().center() - window->rect().center());
}
