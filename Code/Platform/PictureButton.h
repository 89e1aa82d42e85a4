#pragma once
// A button drawn from three pictures: normal, pressed and under the mouse.
// Its label is part of the pictures, so it carries its command's name as its
// accessible name for screen readers and for scripts.
#include <QAbstractButton>
#include <QPixmap>

class PictureButton : public QAbstractButton {
public:
    // Pictures "<art>Normal", "<art>Pressed" and "<art>Hover" of the product art.
    PictureButton(const QString& art, const QString& commandName, const QSize& size, QWidget* parent);

    QSize sizeHint() const override { return size(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPixmap normal;
    QPixmap pressed;
    QPixmap hovered;
};
