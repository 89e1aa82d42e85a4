#pragma once
// The one way the windows make their command buttons and caption labels:
// each carries its object name, by which code, tests and scripts find it.
#include <QPushButton>
#include <QString>
#include <functional>

class QColor;
class QComboBox;
class QFont;
class QHeaderView;
class QLabel;
class QRect;
class QWidget;

// A button of type Button (a push button unless said otherwise) with its
// caption, the name a screen reader speaks and its hint. The caller places it.
template <typename Button = QPushButton>
Button* CommandButton(QWidget* parent, const QString& objectName, const QString& caption,
                      const QString& accessibleName, const QString& hint = QString()) {
    auto* button = new Button(parent);
    button->setObjectName(objectName);
    button->setText(caption);
    button->setAccessibleName(accessibleName);
    if (!hint.isEmpty()) button->setToolTip(hint);
    return button;
}

// A label with its caption, naming the control beside it when one is given.
// The caller places it.
QLabel* CaptionLabel(QWidget* parent, const QString& objectName, const QString& caption,
                     QWidget* buddy = nullptr);

// The lettering of the product's skinned windows: Liberation Sans, drawn to
// the metrics of the Arial the layouts were made for, at a size in pixels, so
// that the layout does not follow the desktop's font size.
QFont LetteringFont(int pixelSize, bool bold = false);
// Gives a control that lettering in a colour of its own.
void SetLettering(QWidget* control, int pixelSize, const QColor& colour, bool bold = false);

// The one rule by which lettering is made to fit: from `size`, `step` smaller
// at a time, down to 8, until `advanceAt(size)`, the text's width at that
// size, is no wider than `width`. Below 8 it would not be read: a text wider
// still at 8 keeps 8.
qreal FittingSize(qreal size, qreal step, qreal width, const std::function<qreal(qreal)>& advanceAt);

// A caption must end before the control beside it: when its text is wider
// than `width` in its lettering, the lettering is taken a pixel smaller at a
// time (down to 8 pixels) until it fits.
void FitLettering(QLabel* caption, int width);
// The same for a drop-down list: its lettering is taken smaller until its
// widest item fits in the field that shows the chosen one.
void FitLettering(QComboBox* list);

// The same for a push button: its lettering is taken smaller until its
// caption fits inside its frame.
void FitLettering(QPushButton* button);
// The same for the column headers of a list: until each column's caption
// fits beside its picture in the column's width (a stretching column takes
// what room is left, and is not counted).
void FitLettering(QHeaderView* header);

// Moves a window that is about to appear to the middle of its screen.
void CentreOnScreen(QWidget* window);
