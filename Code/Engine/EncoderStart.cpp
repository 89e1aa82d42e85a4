#include "Engine/EncoderStart.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "Common/FileNames.h"
#include "Common/PlatformErrors.h"
#include "Common/UtilityObjects.h"
#include "Engine/CommandTemplate.h"

namespace {

// Each pass loses the name to a batch that took it meanwhile; as many passes
// as there could be windows and more.
constexpr int NameAttempts = 100;

struct HeldName {
    bool held = false;
    int error = 0;  // errno when the temporary file could not be created
    struct stat identity {};
};

// Creates the output's temporary file, empty, for the encoder to take over:
// from then on every other batch counts the name as taken. A name whose
// output appeared just before (its encoder finished and renamed the
// temporary file) is let go again.
HeldName HoldName(const QString& outputPath) {
    HeldName name;
    const QByteArray partial = QFile::encodeName(PartialPathOf(outputPath));
    const int fd = ::open(partial.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) {
        name.error = errno == EEXIST ? 0 : errno;
        return name;
    }
    ::fstat(fd, &name.identity);
    ::close(fd);
    if (QFileInfo(outputPath).exists() || QFileInfo(outputPath).isSymLink()) {
        ::unlink(partial.constData());
        return name;
    }
    name.held = true;
    return name;
}

}  // namespace

TEncoderStart::TEncoderStart(const TEncodeRequest& request, const QString& requestedOutput,
                             const QString& source, TFileFunc& files)
    : started(request) {
    started.Output.clear();
    QString candidate = request.Output;
    for (int attempt = 0; attempt < NameAttempts && started.Output.isEmpty(); ++attempt) {
        if (attempt > 0) candidate = files.UniqueOutputName(requestedOutput);
        const HeldName name = HoldName(candidate);
        if (name.error != 0)
            throw EFCreateError(
                QString("Cannot create file \"%1\". %2")
                    .arg(PartialPathOf(candidate), QString::fromLocal8Bit(std::strerror(name.error))));
        if (!name.held) continue;
        started.Output = candidate;
        heldDevice = name.identity.st_dev;
        heldInode = name.identity.st_ino;
    }
    if (started.Output.isEmpty())
        throw EFCreateError(QString("Cannot find a free name for \"%1\": other conversions keep taking it")
                                .arg(requestedOutput));

    if (request.Input != source) {
        script = std::make_unique<QTemporaryFile>(
            QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
            QStringLiteral("/movarin-XXXXXX.avs"));
        if (!script->open())
            throw EFCreateError(
                QString("Cannot create file \"%1\". %2").arg(script->fileTemplate(), script->errorString()));
        script->close();
        WriteSourceScript(script->fileName(), source);
        started.Input = script->fileName();
    }
    started.ReplaceExisting = false;
}

TEncoderStart::~TEncoderStart() {
    const QString& outputPath = started.Output;
    if (outputPath.isEmpty()) return;
    // Only the file this start created: once the encoder has removed it,
    // another batch may hold the name by a file of its own.
    const QByteArray partial = QFile::encodeName(PartialPathOf(outputPath));
    struct stat now {};
    if (::lstat(partial.constData(), &now) == 0 && now.st_dev == heldDevice && now.st_ino == heldInode)
        ::unlink(partial.constData());
}
