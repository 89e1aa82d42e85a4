#include "Engine/BatchEndNotice.h"

namespace {

QString Files(int count) {
    if (count == 0) return QStringLiteral("No file");
    return QString::number(count) + (count == 1 ? QStringLiteral(" file") : QStringLiteral(" files"));
}

}  // namespace

bool NoticeWanted(bool windowActive, int failed) {
    return !windowActive || failed > 0;
}

TBatchEndNotice BatchEndNotice(int converted, int failed) {
    QString body = Files(converted) + QStringLiteral(" converted");
    if (failed > 0) body += QStringLiteral(", %1 failed").arg(failed);
    return {failed > 0 ? QStringLiteral("Conversion finished with failures")
                       : QStringLiteral("Conversion finished"),
            body + '.'};
}
