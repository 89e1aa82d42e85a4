#pragma once
// The desktop's file dialogs open large enough to show their list's columns
// whole, or at the size the user last gave them, and their columns widen to
// what each folder's files write in them.
#include <QSize>
#include <functional>

class QFileDialog;

// Where the size the user gave the file dialogs is kept between openings and
// runs; an invalid size from load: none kept.
struct FileDialogSizeStore {
    std::function<QSize()> load;
    std::function<void(const QSize&)> save;
};

// The size a file dialog opens at without a kept one, in logical pixels:
// room for the places beside the list and the list's four columns.
inline constexpr QSize FileDialogOpeningSize{820, 480};

// Runs the dialog modally at the kept size (or the opening size, grown to
// the columns once the first folder is read), never larger than the screen's
// free area nor smaller than the dialog's least size, and keeps the size the
// dialog had when it closed if that differs from the one it opened at.
// Returns what exec() returned.
int RunSizedFileDialog(QFileDialog& dialog, const FileDialogSizeStore& store);
