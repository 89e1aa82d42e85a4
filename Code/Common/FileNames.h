#pragma once
// The parts of a Linux path. "/" is the only folder separator: "\" and ":" are
// ordinary characters of a file name.
#include <QFile>
#include <QString>

#include "PartialPath.h"

inline constexpr QChar FolderSeparator = u'/';

// What follows the last separator; the whole text when it holds none.
inline QString FileNamePart(const QString& path) {
    return path.mid(path.lastIndexOf(FolderSeparator) + 1);
}

// Up to and including the last separator; empty when the text holds none.
inline QString FolderPart(const QString& path) {
    return path.left(path.lastIndexOf(FolderSeparator) + 1);
}

// The last "." of the file-name part and all that follows, letters as they
// stand; empty when the name holds no ".".
inline QString LastExtension(const QString& path) {
    const QString name = FileNamePart(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot);
}

// The file an encoder writes `outputPath` to until the output is complete;
// the encoders name it by the same rule.
inline QString PartialPathOf(const QString& outputPath) {
    return QFile::decodeName(
        QByteArray::fromStdString(movarin::PartialPathOf(QFile::encodeName(outputPath).toStdString())));
}
