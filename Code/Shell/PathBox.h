#pragma once
// A read-only box that shows a path: too long for the box, it is cut in the
// middle, so the end of the path (the folder's own name) stays readable; the
// whole path is its tooltip. text() is always the whole path.
#include <QLineEdit>

class TPathBox : public QLineEdit {
    Q_OBJECT

public:
    explicit TPathBox(const QString& path, QWidget* parent = nullptr);

    // The text as the box shows it now.
    QString ShownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect TextArea() const;
};
