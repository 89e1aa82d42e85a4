/*
 * Builds the desktop text for a finished batch and decides whether to show it. BatchEndNotice
 * pairs a summary that names any failures with a body from Body, which picks one whole translated
 * sentence for each case of the two counts.
 */
#include "Engine/BatchEndNotice.h"

#include <QCoreApplication>

namespace {

// Whole sentences, so that each language can order its words; a count of
// files takes each language's plural forms.
QString Body(int converted, int failed) {
    if (failed > 0) {
        if (converted == 0)
            return QCoreApplication::translate("BatchEndNotice", "No file converted, %1 failed.").arg(failed);
        if (converted == 1)
            return QCoreApplication::translate("BatchEndNotice", "1 file converted, %1 failed.").arg(failed);
        // %n is filled from converted by translate's plural handling; %1 is filled from failed
        // afterwards.
        return QCoreApplication::translate("BatchEndNotice", "%n files converted, %1 failed.", nullptr,
                                           converted)
            .arg(failed);
    }
    if (converted == 0) return QCoreApplication::translate("BatchEndNotice", "No file converted.");
    if (converted == 1) return QCoreApplication::translate("BatchEndNotice", "1 file converted.");
    return QCoreApplication::translate("BatchEndNotice", "%n files converted.", nullptr, converted);
}

}  // namespace

// Only an active window with no failures skips the notice: active with 2 failed still gets one.
bool NoticeWanted(bool windowActive, int failed) {
    return !windowActive || failed > 0;
}

TBatchEndNotice BatchEndNotice(int converted, int failed) {
    return {failed > 0 ? QCoreApplication::translate("BatchEndNotice", "Conversion finished with failures")
                       : QCoreApplication::translate("BatchEndNotice", "Conversion finished"),
            Body(converted, failed)};
}
