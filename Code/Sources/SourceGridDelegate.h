#pragma once
// Draws the source list's cells with grid lines and edits the Start Time and
// End Time cells with an hh:mm:ss time editor. Every committed edit, the
// ticking of a check box included, is reported once it is in the row.
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

class TSourceGridDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    TSourceGridDelegate(int checkColumn, int startColumn, int endColumn, QObject* parent);

    // The text a time editor's input stands for: two digits per field, each
    // within 24-hour clock limits; empty when no digit was typed.
    static QString TimeText(const QString& typed);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

Q_SIGNALS:
    void Edited() const;

protected:
    // Tab in a Start Time editor keeps the time and edits the row's End Time.
    bool eventFilter(QObject* editor, QEvent* event) override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    int checkColumn;
    int startColumn;
    int endColumn;
    // The cell whose editor is open.
    mutable QPersistentModelIndex editing;
};
