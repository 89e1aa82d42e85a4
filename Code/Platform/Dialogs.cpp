#include "Platform/Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace {

class DesktopDialogs final : public Dialogs {
public:
    bool messageBox(const QString& caption, const QString& text, int kind) override {
        static const QMessageBox::Icon icons[] = {QMessageBox::Critical, QMessageBox::Warning,
                                                  QMessageBox::Question, QMessageBox::Information};
        if (kind < 0 || kind > 3) return false;
        QMessageBox box(icons[kind], caption, text, QMessageBox::Ok, QApplication::activeWindow());
        return box.exec() != -1;
    }

    bool inputBox(const QString& caption, const QString& prompt, QString& value) override {
        bool ok = false;
        const QString typed = QInputDialog::getText(QApplication::activeWindow(), caption, prompt,
                                                    QLineEdit::Normal, value, &ok);
        if (ok) value = typed;
        return ok;
    }

    QStringList openFiles(const QString& caption, const QString& startFolder,
                          const QStringList& filters) override {
        // Qt reads the patterns from each filter's last "(...)"; the user
        // reads the description alone.
        return QFileDialog::getOpenFileNames(QApplication::activeWindow(), caption, startFolder,
                                             filters.join(";;"), nullptr, QFileDialog::HideNameFilterDetails);
    }

    QString chooseFolder(const QString& caption, const QString& startFolder) override {
        return QFileDialog::getExistingDirectory(QApplication::activeWindow(), caption, startFolder);
    }

    bool askYesNo(const QString& caption, const QString& question) override {
        QMessageBox box(QMessageBox::NoIcon, caption, question, QMessageBox::Yes | QMessageBox::No,
                        QApplication::activeWindow());
        return box.exec() == QMessageBox::Yes;
    }
};

Dialogs* installed = nullptr;

}  // namespace

Dialogs& dialogs() {
    static DesktopDialogs desktop;
    return installed ? *installed : desktop;
}

void setDialogs(Dialogs* replacement) {
    installed = replacement;
}
