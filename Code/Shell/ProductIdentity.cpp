#include "Shell/ProductIdentity.h"

#include <QFile>
#include <QStringList>

#include "Platform/ElfSections.h"

TProductIdentity ProductIdentity;

namespace {

// The product data. The two addresses are chosen when the build is
// configured (MOVARIN_HOME_PAGE, MOVARIN_SUPPORT_ADDRESS).
const QString ProductName = QStringLiteral("Movarin");
const QString HomePageAddress = QStringLiteral(MOVARIN_HOME_PAGE);
const QString SupportAddress = QStringLiteral(MOVARIN_SUPPORT_ADDRESS);

// The section the build writes the FileVersion into (FileVersion.cpp.in).
const QByteArray FileVersionSection = QByteArrayLiteral(".fileversion");

QString RunningExecutable() {
    return QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
}

}  // namespace

void LoadProductIdentity() {
    ProductIdentity.ProductName = ProductName;
    ProductIdentity.HomePageAddress = HomePageAddress;
    ProductIdentity.SupportAddress = SupportAddress;
    ProductIdentity.VersionText = ReadFileVersion(RunningExecutable());
}

QString ReadFileVersion(const QString& path) {
    QByteArray stored = ReadElfSection(path, FileVersionSection);
    const qsizetype end = stored.indexOf('\0');
    if (end >= 0) stored.truncate(end);
    const QStringList parts = QString::fromUtf8(stored).trimmed().split(u'.', Qt::SkipEmptyParts);
    if (parts.size() < 2) return parts.value(0);
    return parts.at(0) + u'.' + parts.at(1);
}
