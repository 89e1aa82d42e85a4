#include "Common/Controls.h"

#include <QLabel>

QLabel* CaptionLabel(QWidget* parent, const QString& objectName, const QString& caption, QWidget* buddy) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(objectName);
    if (buddy) label->setBuddy(buddy);
    return label;
}
