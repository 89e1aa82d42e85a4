/*
 * Implements Dialogs with Qt's standard dialogs, each parented to the active window. dialogs()
 * returns a replacement installed through setDialogs when one is set, and otherwise a static
 * desktop instance. Both file dialogs run through RunSizedFileDialog with the size store most
 * recently given to setFileDialogSizeStore.
 */
#include "Platform/Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QUrl>

#include "Platform/FileDialogSize.h"

namespace {

// The default store has no load and no save, so nothing is kept until setFileDialogSizeStore gives
// one.
FileDialogSizeStore fileDialogSizes;

// The chosen files or folder on this machine; none when the user cancelled.
QList<QUrl> RunLocalFileDialog(QFileDialog& dialog) {
    // Limiting the dialog to file URLs makes toLocalFile yield a path for every choice.
    dialog.setSupportedSchemes({QStringLiteral("file")});
    if (RunSizedFileDialog(dialog, fileDialogSizes) != QDialog::Accepted) return {};
    return dialog.selectedUrls();
}

class DesktopDialogs final : public Dialogs {
public:
    bool messageBox(const QString& caption, const QString& text, int kind) override {
        static const QMessageBox::Icon icons[] = {QMessageBox::Critical, QMessageBox::Warning,
                                                  QMessageBox::Question, QMessageBox::Information};
        // The icons follow the kind numbering in the interface; a kind outside 0 to 3 shows
        // nothing and reports false.
        if (kind < 0 || kind > 3) return false;
        QMessageBox box(icons[kind], caption, text, QMessageBox::Ok, QApplication::activeWindow());
        return box.exec() != -1;
    }

    bool inputBox(const QString& caption, const QString& prompt, QString& value) override {
        bool ok = false;
        const QString typed = QInputDialog::getText(QApplication::activeWindow(), caption, prompt,
                                                    QLineEdit::Normal, value, &ok);
        // On cancel, value keeps the default the caller passed in.
        if (ok) value = typed;
        return ok;
    }

    QStringList openFiles(const QString& caption, const QString& startFolder,
                          const QStringList& filters) override {
        // Qt reads the patterns from each filter's last "(...)"; the user
        // reads the description alone.
        QFileDialog dialog(QApplication::activeWindow(), caption, startFolder, filters.join(";;"));
        dialog.setFileMode(QFileDialog::ExistingFiles);
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        QStringList chosen;
        for (const QUrl& file : RunLocalFileDialog(dialog)) chosen << file.toLocalFile();
        return chosen;
    }

    QString chooseFolder(const QString& caption, const QString& startFolder) override {
        QFileDialog dialog(QApplication::activeWindow(), caption, startFolder);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        // When the user cancels, value(0) gives an empty URL, whose local file is an empty string.
        return RunLocalFileDialog(dialog).value(0).toLocalFile();
    }

    bool askYesNo(const QString& caption, const QString& question) override {
        QMessageBox box(QMessageBox::NoIcon, caption, question, QMessageBox::Yes | QMessageBox::No,
                        QApplication::activeWindow());
        return box.exec() == QMessageBox::Yes;
    }
};

// Not owned; while it is null, dialogs() falls back to the desktop instance.
Dialogs* installed = nullptr;

}  // namespace

Dialogs& dialogs() {
    static DesktopDialogs desktop;
    return installed ? *installed : desktop;
}

void setDialogs(Dialogs* replacement) {
    installed = replacement;
}

void setFileDialogSizeStore(FileDialogSizeStore store) {
    fileDialogSizes = std::move(store);
}
