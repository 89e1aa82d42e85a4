#pragma once
// The media files the source list takes, by extension, and the filters the
// open dialog offers for them.
#include <QString>
#include <QStringList>

// True when the text from the last "." of the file name, in lower case, is
// one of the accepted extensions. A name without "." is not accepted.
bool IsAcceptedSourceFile(const QString& path);

// The open dialog's filters, in order, each as "description (patterns)"
// with the patterns separated by blanks, as the dialog seam takes them. The
// user sees the description alone, which names the patterns itself.
QStringList SourceFileFilters();
