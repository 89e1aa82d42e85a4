/*
 * Opens a path through libavformat's file protocol and reads its stream information, returning an
 * empty owner if either step fails.
 */
#include "Platform/MediaFile.h"

FormatInput OpenMediaFile(const QString& path) {
    if (path.isEmpty()) return nullptr;
    const QByteArray url = QByteArray("file:") + path.toUtf8();
    FormatInput input;
    if (avformat_open_input(av::InOut(input), url.constData(), nullptr, nullptr) < 0) return nullptr;
    if (avformat_find_stream_info(input.get(), nullptr) < 0) return nullptr;
    return input;
}
