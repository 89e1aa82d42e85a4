#pragma once
// Whole-file reads and writes for tests that compare files byte for byte.
#include <QByteArray>
#include <QString>

// The file's bytes; empty when it cannot be read.
QByteArray ReadFileBytes(const QString& path);
// Creates or replaces the file; false when it could not be written whole.
bool WriteFileBytes(const QString& path, const QByteArray& bytes);
