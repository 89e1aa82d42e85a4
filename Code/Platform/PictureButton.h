#pragma once
// A button drawn from four pictures: normal, pressed, under the mouse, and
// disabled (also while its window is disabled, as during a batch).
// It carries its command's name as its accessible name for screen readers and
// for scripts. Where the art keeps a slot for a caption, the button's text is
// lettered into it: the command's name unless setText gives a shorter caption.
#include <QAbstractButton>
#include <QPixmap>

class QRect;

class PictureButton : public QAbstractButton {
public:
    // Pictures "<art>Normal", "<art>Pressed", "<art>Hover" and "<art>Disabled"
    // of the product art.
    PictureButton(const QString& art, const QString& commandName, const QSize& size, QWidget* parent);

    QSize sizeHint() const override { return size(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // Draws the four pictures with the button's text in their caption slot.
    void Letter();

    QString art;
    QString lettered;  // the text the pictures carry
    QPixmap normal;
    QPixmap pressed;
    QPixmap hovered;
    QPixmap disabled;
};

// A button drawn from the product art's pictures, at its place, carrying the name of its
// command (what a screen reader speaks) and its hint as tooltip.
QAbstractButton* PictureCommand(QWidget* parent, const QString& objectName, const QString& art,
                                const QString& commandName, const QRect& place,
                                const QString& hint = QString());
