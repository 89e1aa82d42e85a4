#include "Sources/SourceGridDelegate.h"

#include <QLineEdit>
#include <QPainter>
#include <QToolTip>

#include "Sources/TimelineMath.h"

SourceGridDelegate::SourceGridDelegate(int checkColumn, int startColumn, int endColumn, QObject* parent)
    : QStyledItemDelegate(parent), checkColumn(checkColumn), startColumn(startColumn), endColumn(endColumn) {}

// The check column's text is for the conversion to read; the user sees the box.
void SourceGridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.column() == checkColumn) option->text.clear();
}

QString SourceGridDelegate::TimeText(const QString& typed) {
    static constexpr int limits[] = {23, 59, 59};
    const QStringList fields = typed.split(QLatin1Char(':'));
    QStringList written;
    bool anyDigit = false;
    for (int i = 0; i < 3; ++i) {
        const QString digits = i < fields.size() ? fields[i].trimmed() : QString();
        anyDigit = anyDigit || !digits.isEmpty();
        const int value = std::min(digits.toInt(), limits[i]);
        written << QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
    }
    return anyDigit ? written.join(QLatin1Char(':')) : QString();
}

QWidget* SourceGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                          const QModelIndex& index) const {
    if (index.column() != startColumn && index.column() != endColumn) return nullptr;
    auto* editor = new QLineEdit(parent);
    editor->setObjectName("TimeEditor");
    editor->setAccessibleName(index.column() == startColumn ? QStringLiteral("Start Time")
                                                            : QStringLiteral("End Time"));
    // A time field: a digit typed overwrites the one under the cursor and the
    // cursor moves on, over the colons. Every digit may be blank, so an
    // editor emptied of digits clears the cell.
    editor->setInputMask(QStringLiteral("00:00:00"));
    return editor;
}

void SourceGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* line = static_cast<QLineEdit*>(editor);
    line->setText(index.data(Qt::DisplayRole).toString());
    line->selectAll();
}

void SourceGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                      const QModelIndex& index) const {
    const QString typed = TimeText(static_cast<QLineEdit*>(editor)->text());
    const bool start = index.column() == startColumn;
    const QString refusal = Timeline::TypedTimeRefusal(
        start, typed, index.siblingAtColumn(start ? endColumn : startColumn).data().toString());
    if (!refusal.isEmpty()) {
        // The cell keeps its time, and says why where it was typed: at once,
        // and in its tooltip until a time is accepted there.
        model->setData(index, refusal, Qt::ToolTipRole);
        QWidget* view = editor->parentWidget();
        QToolTip::showText(view->mapToGlobal(editor->geometry().bottomLeft()), refusal, view, {}, 8000);
        return;
    }
    model->setData(index, QString(), Qt::ToolTipRole);
    model->setData(index, typed, Qt::EditRole);
    Q_EMIT Edited();
}

bool SourceGridDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                     const QStyleOptionViewItem& option, const QModelIndex& index) {
    const QVariant before = index.data(Qt::CheckStateRole);
    const bool handled = QStyledItemDelegate::editorEvent(event, model, option, index);
    if (handled && before.isValid() && index.data(Qt::CheckStateRole) != before) Q_EMIT Edited();
    return handled;
}

void SourceGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    painter->save();
    painter->setPen(option.palette.color(QPalette::Mid));
    painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->restore();
}
