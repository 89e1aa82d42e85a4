#pragma once
// Reading one named section out of an ELF file (an executable or a shared
// library) without running it: the build keeps facts such as the file version
// there.
#include <QByteArray>
#include <QString>

// The bytes of the section `name`; empty when the file is no ELF file, has no
// such section, or the section holds no bytes in the file.
QByteArray ReadElfSection(const QString& path, const QByteArray& name);
