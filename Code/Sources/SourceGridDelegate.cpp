#include "Sources/SourceGridDelegate.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QToolTip>

#include "Platform/FocusFrame.h"
#include "Sources/TimelineMath.h"

TSourceGridDelegate::TSourceGridDelegate(int checkColumn, int startColumn, int endColumn, QObject* parent)
    : QStyledItemDelegate(parent), checkColumn(checkColumn), startColumn(startColumn), endColumn(endColumn) {}

// The check column's text is for the conversion to read; the user sees the box.
void TSourceGridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.column() == checkColumn) option->text.clear();
    // The row with the keyboard gets the skin's frame (see paint), not the
    // style's dotted cell.
    option->state &= ~QStyle::State_HasFocus;
}

QString TSourceGridDelegate::TimeText(const QString& typed) {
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

QWidget* TSourceGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                           const QModelIndex& index) const {
    if (index.column() != startColumn && index.column() != endColumn) return nullptr;
    editing = index;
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

void TSourceGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* line = static_cast<QLineEdit*>(editor);
    line->setText(index.data(Qt::DisplayRole).toString());
    line->selectAll();
}

void TSourceGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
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

bool TSourceGridDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                      const QStyleOptionViewItem& option, const QModelIndex& index) {
    const QVariant before = index.data(Qt::CheckStateRole);
    const bool handled = QStyledItemDelegate::editorEvent(event, model, option, index);
    if (handled && before.isValid() && index.data(Qt::CheckStateRole) != before) Q_EMIT Edited();
    return handled;
}

void TSourceGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    painter->save();
    painter->setPen(option.palette.color(QPalette::Mid));
    painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    // The row with the keyboard is framed, selected or not, while the list
    // has the keyboard: a selected row is only filled.
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    if (view && view->hasFocus() && view->currentIndex().row() == index.row()) {
        Qt::Edges edges = Qt::TopEdge | Qt::BottomEdge;
        if (index.column() == 0) edges |= Qt::LeftEdge;
        if (index.column() == index.model()->columnCount(index.parent()) - 1) edges |= Qt::RightEdge;
        DrawFocusFrame(*painter, option.rect, option.palette, edges);
    }
    painter->restore();
}

bool TSourceGridDelegate::eventFilter(QObject* editor, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab &&
        editing.isValid() && editing.column() == startColumn) {
        auto* line = static_cast<QWidget*>(editor);
        auto* view = qobject_cast<QAbstractItemView*>(line->parentWidget()->parentWidget());
        const QPersistentModelIndex end = QModelIndex(editing).siblingAtColumn(endColumn);
        Q_EMIT commitData(line);
        Q_EMIT closeEditor(line, QAbstractItemDelegate::NoHint);
        if (view && end.isValid()) {
            view->setCurrentIndex(end);
            // Moving there opens the editor where the list edits on moving.
            if (!view->indexWidget(end)) view->edit(end);
        }
        return true;
    }
    return QStyledItemDelegate::eventFilter(editor, event);
}
