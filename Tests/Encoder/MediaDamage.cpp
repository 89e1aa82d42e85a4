/*
 * Damages a media file's bytes by parsing only enough of each container to find its packets, index
 * entries or boxes. Small big- and little-endian field readers and writers, and locators for Flash
 * video tags, AVI index entries, MPEG PES packets, MP4 sample tables and RealMedia packets, return
 * byte offsets. The public functions copy the input, usually pick the middle offset, and overwrite
 * one field there. DamageStructure either cuts a range at fixed fractions of the file or uses
 * Chunks to pick one top-level unit to resize, remove or move. A locator that finds nothing makes
 * the result empty.
 */
#include "MediaDamage.h"

#include <QList>

#include <algorithm>

#include <functional>

namespace {

quint32 BigEndian(const QByteArray& b, qsizetype at, int bytes) {
    quint32 value = 0;
    // For example, bytes 00 00 01 2C read as 300.
    for (int i = 0; i < bytes; ++i) value = value << 8 | quint8(b[at + i]);
    return value;
}

void PutBigEndian(QByteArray& b, qsizetype at, int bytes, quint32 value) {
    // Fills from the last byte backward; bits above the byte count are dropped.
    for (int i = bytes - 1; i >= 0; --i, value >>= 8) b[at + i] = char(value & 0xff);
}

quint32 LittleEndian32(const QByteArray& b, qsizetype at) {
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 | quint32(quint8(b[at + 2])) << 16 |
           quint32(quint8(b[at + 3])) << 24;
}

void PutLittleEndian32(QByteArray& b, qsizetype at, quint32 value) {
    for (int i = 0; i < 4; ++i, value >>= 8) b[at + i] = char(value & 0xff);
}

// The middle one of `places`, or -1.
qsizetype Middle(const QList<qsizetype>& places) {
    // Picks the upper middle when the count is even: for 4 places, index 2.
    return places.isEmpty() ? -1 : places[places.size() / 2];
}

// Flash video: the offsets of the tags of `type` (8 sound, 9 picture).
QList<qsizetype> FlvTags(const QByteArray& b, int type) {
    QList<qsizetype> tags;
    if (!b.startsWith("FLV") || b.size() < 13) return tags;
    // The header size sits at offset 5, and a 4-byte back pointer follows the header, so the usual
    // header of 9 puts the first tag at 13. Each tag is an 11-byte header, its data (size in bytes
    // 1..3), then 4 bytes: a data size of 100 moves 115 ahead.
    for (qsizetype at = BigEndian(b, 5, 4) + 4; at + 11 <= b.size(); at += 11 + BigEndian(b, at + 1, 3) + 4)
        if (quint8(b[at]) == type) tags << at;
    return tags;
}

// AVI: the offsets of the index entries of chunk id `id` ("00dc", "01wb").
QList<qsizetype> AviIndexEntries(const QByteArray& b, const char* id) {
    QList<qsizetype> entries;
    // Takes the last occurrence. The entries end at its 4-byte size field or at the end of the
    // file, whichever comes first.
    const qsizetype index = b.lastIndexOf("idx1");
    if (index < 0) return entries;
    const qsizetype end = std::min<qsizetype>(b.size(), index + 8 + LittleEndian32(b, index + 4));
    // Each entry is 16 bytes: chunk id, flags, offset, then size at +12.
    for (qsizetype at = index + 8; at + 16 <= end; at += 16)
        if (b.mid(at, 4) == id) entries << at;
    return entries;
}

// MPEG program stream: the offsets of the PES packets of stream id `id`
// (0xE0 the first picture stream, 0xC0 the first sound stream).
QList<qsizetype> PesPackets(const QByteArray& b, quint8 id) {
    QList<qsizetype> packets;
    const QByteArray start = QByteArray::fromHex("000001") + char(id);
    // The search resumes 4 bytes on. A match is kept only if at least 14 bytes remain from it.
    for (qsizetype at = b.indexOf(start); at >= 0 && at + 14 <= b.size(); at = b.indexOf(start, at + 4))
        packets << at;
    return packets;
}

// Where the PTS of the PES packet at `at` lies, or -1 (MPEG-1 and MPEG-2 headers).
qsizetype PesPts(const QByteArray& b, qsizetype at) {
    // Skips the start code, stream id and 2-byte packet length.
    qsizetype p = at + 6;
    // The bits '10' mark an MPEG-2 header. Its PTS flag is the top bit of the next byte, and the
    // PTS follows the header length byte.
    if ((quint8(b[p]) & 0xC0) == 0x80) return (quint8(b[p + 1]) & 0x80) ? p + 3 : -1;
    while (p < b.size() && quint8(b[p]) == 0xFF) ++p;
    // MPEG-1: after stuffing bytes, '01' starts a 2-byte buffer field, and '001' starts a PTS
    // (alone or before a DTS).
    if (p + 2 < b.size() && (quint8(b[p]) & 0xC0) == 0x40) p += 2;
    return p + 5 <= b.size() && (quint8(b[p]) & 0xE0) == 0x20 ? p : -1;
}

void AddToPts(QByteArray& b, qsizetype p, quint64 ticks) {
    // The 33-bit PTS is split 3, 8, 7, 8, 7 bits across five bytes, with marker bits between the
    // groups.
    quint64 pts = quint64((quint8(b[p]) >> 1) & 7) << 30 | quint64(quint8(b[p + 1])) << 22 |
                  quint64(quint8(b[p + 2]) >> 1) << 15 | quint64(quint8(b[p + 3])) << 7 |
                  quint8(b[p + 4]) >> 1;
    // The sum wraps at 2^33, as the field does.
    pts = (pts + ticks) & ((quint64(1) << 33) - 1);
    // The mask keeps the 4-bit prefix and the marker bit, and writes PTS bits 32..30 into bits
    // 3..1.
    b[p] = char((quint8(b[p]) & 0xF1) | ((pts >> 29) & 0x0E));
    b[p + 1] = char(pts >> 22);
    b[p + 2] = char(((pts >> 14) & 0xFE) | 1);
    b[p + 3] = char(pts >> 7);
    b[p + 4] = char(((pts << 1) & 0xFE) | 1);
}

// ISO media: calls `visit` with the offset of each box inside [from, to).
void EachBox(const QByteArray& b, qsizetype from, qsizetype to,
             const std::function<void(qsizetype at, const QByteArray& type)>& visit) {
    for (qsizetype at = from; at + 8 <= to;) {
        const qsizetype size = BigEndian(b, at, 4);
        // A size under 8 (0 and 1 have special meanings in the format) or one that runs past `to`
        // ends the walk.
        if (size < 8 || at + size > to) return;
        visit(at, b.mid(at + 4, 4));
        at += size;
    }
}

// The offset of the box of `type` under the box at `parent` (or the file, -1).
qsizetype ChildBox(const QByteArray& b, qsizetype parent, const QByteArray& type) {
    const qsizetype from = parent < 0 ? 0 : parent + 8;
    // A box's children span from after its 8-byte header to its stated end.
    const qsizetype to = parent < 0 ? b.size() : parent + BigEndian(b, parent, 4);
    qsizetype found = -1;
    EachBox(b, from, to, [&](qsizetype at, const QByteArray& t) {
        if (found < 0 && t == type) found = at;
    });
    return found;
}

// The sample table ("stbl") of the track whose handler is `handler`.
qsizetype SampleTable(const QByteArray& b, const QByteArray& handler) {
    const qsizetype moov = ChildBox(b, -1, "moov");
    if (moov < 0) return -1;
    qsizetype found = -1;
    EachBox(b, moov + 8, moov + BigEndian(b, moov, 4), [&](qsizetype trak, const QByteArray& type) {
        if (found >= 0 || type != "trak") return;
        const qsizetype mdia = ChildBox(b, trak, "mdia");
        const qsizetype hdlr = mdia < 0 ? -1 : ChildBox(b, mdia, "hdlr");
        // The handler type follows the 8-byte header, the version and flags, and 4 reserved bytes.
        if (hdlr < 0 || b.mid(hdlr + 16, 4) != handler) return;
        const qsizetype minf = ChildBox(b, mdia, "minf");
        found = minf < 0 ? -1 : ChildBox(b, minf, "stbl");
    });
    return found;
}

// RealMedia: the offsets of the data packets of stream `stream`.
QList<qsizetype> RmPackets(const QByteArray& b, int stream) {
    QList<qsizetype> packets;
    const qsizetype data = b.indexOf("DATA");
    if (data < 0) return packets;
    // The DATA chunk header is 18 bytes. Each packet has its length at +2 and its stream number at
    // +4.
    for (qsizetype at = data + 18; at + 12 <= b.size();) {
        const qsizetype length = BigEndian(b, at + 2, 2);
        // A length under 12 would stop the walk from advancing, so it ends there.
        if (length < 12) break;
        if (int(BigEndian(b, at + 4, 2)) == stream) packets << at;
        at += length;
    }
    return packets;
}

struct Chunk {
    qsizetype at = -1, size = 0;
};

// The chunks of the file's body, in order (see DamageStructure).
QList<Chunk> Chunks(const QByteArray& b, const QString& container) {
    QList<Chunk> chunks;
    if (container == "mp4") {
        EachBox(b, 0, b.size(), [&](qsizetype at, const QByteArray&) {
            // In MP4, every top-level box counts, including ftyp and moov.
            chunks << Chunk{at, BigEndian(b, at, 4)};
        });
    } else if (container == "avi") {
        const qsizetype movi = b.indexOf("movi");
        if (movi < 8) return chunks;
        // The LIST size just before "movi" counts from the "movi" tag onward.
        const qsizetype end = std::min<qsizetype>(b.size(), movi + LittleEndian32(b, movi - 4));
        for (qsizetype at = movi + 4; at + 8 <= end;) {
            // Chunk data is padded to an even length: a stated size of 101 gives 8 + 102 = 110.
            const qsizetype size = 8 + ((LittleEndian32(b, at + 4) + 1) & ~quint32(1));
            if (at + size > end) break;
            chunks << Chunk{at, size};
            at += size;
        }
    } else if (container == "flv") {
        // Sound tags, then picture tags, re-sorted into file order.
        for (const qsizetype at : FlvTags(b, 8) + FlvTags(b, 9))
            chunks << Chunk{at, 11 + BigEndian(b, at + 1, 3) + 4};
        std::sort(chunks.begin(), chunks.end(), [](const Chunk& x, const Chunk& y) { return x.at < y.at; });
    } else if (container == "swf") {
        // Uncompressed SWF: an 8-byte header, the frame rectangle, rate and count.
        if (!b.startsWith("FWS") || b.size() < 9) return chunks;
        const int bits = quint8(b[8]) >> 3;
        // The rectangle is a 5-bit field width followed by four fields of that width, rounded up
        // to whole bytes, then 4 bytes of rate and count. A width of 15 gives (5 + 60 + 7) / 8 = 9
        // bytes, so the first tag is at 21.
        qsizetype at = 8 + (5 + 4 * bits + 7) / 8 + 4;
        while (at + 2 <= b.size()) {
            const quint32 head = quint8(b[at]) | quint32(quint8(b[at + 1])) << 8;
            // The low 6 bits hold the length. 0x3F means a 32-bit length follows.
            qsizetype size = 2 + (head & 0x3F);
            if ((head & 0x3F) == 0x3F) {
                if (at + 6 > b.size()) break;
                size = 6 + LittleEndian32(b, at + 2);
            }
            if (at + size > b.size()) break;
            chunks << Chunk{at, size};
            at += size;
        }
    } else if (container == "rm") {
        for (const int stream : {0, 1})
            for (const qsizetype at : RmPackets(b, stream)) chunks << Chunk{at, BigEndian(b, at + 2, 2)};
        std::sort(chunks.begin(), chunks.end(), [](const Chunk& x, const Chunk& y) { return x.at < y.at; });
    }
    return chunks;
}

// Makes the chunk at `c` say it runs far past the end of the file.
bool Oversize(QByteArray& b, const QString& container, const Chunk& c) {
    if (container == "mp4")
        PutBigEndian(b, c.at, 4, 0x7FFFFFFF);
    else if (container == "avi")
        PutLittleEndian32(b, c.at + 4, 0x7FFFFFFF);
    else if (container == "flv")
        PutBigEndian(b, c.at + 1, 3, 0xFFFFFF);
    else if (container == "swf" && c.size >= 6 && (quint8(b[c.at]) & 0x3F) == 0x3F)
        PutLittleEndian32(b, c.at + 2, 0xFFFFFFFF);
    else if (container == "rm")
        PutBigEndian(b, c.at + 2, 2, 0xFFFF);
    else
        return false;
    return true;
}

}  // namespace

QByteArray DamageStructure(const QByteArray& file, const QString& container, Structural damage) {
    QByteArray b = file;
    // In a 1000-byte file, this damages 100 bytes from offset 400.
    const qsizetype from = b.size() * 4 / 10, length = b.size() / 10;
    switch (damage) {
        case Structural::RangeDeleted:
            return b.remove(from, length);
        case Structural::RangeDuplicated:
            return b.insert(from, file.mid(from, length));
        case Structural::RangeMoved:
            // After the removal, b.size() is already 900, so the range goes back in at 630.
            return b.remove(from, length).insert(b.size() * 7 / 10, file.mid(from, length));
        case Structural::RangeZeroed:
            return b.replace(from, length, QByteArray(length, '\0'));
        default:
            break;
    }
    // The first chunk that reaches past a quarter of the file and, to be
    // resized, can say so.
    Chunk chunk;
    for (const Chunk& c : Chunks(b, container)) {
        // A throwaway copy, so Oversize can be tried without touching b.
        QByteArray probe = b;
        if (c.at + c.size > b.size() / 4 &&
            (damage != Structural::ChunkResized || Oversize(probe, container, c))) {
            chunk = c;
            break;
        }
    }
    if (chunk.at < 0) return {};
    if (damage == Structural::ChunkResized) {
        Oversize(b, container, chunk);
        return b;
    }
    const QByteArray taken = b.mid(chunk.at, chunk.size);
    b.remove(chunk.at, chunk.size);
    if (damage == Structural::ChunkMovedToEnd) b.append(taken);
    return b;
}

QByteArray JumpTimestamp(const QByteArray& file, const QString& container, StreamKind kind) {
    QByteArray b = file;
    const bool video = kind == StreamKind::Video;
    if (container == "flv") {
        const qsizetype tag = Middle(FlvTags(b, video ? 9 : 8));
        if (tag < 0) return {};
        // Byte 7 holds the upper 8 bits of the tag's time. The addition wraps within that byte.
        b[tag + 7] = char(quint8(b[tag + 7]) + 1);  // + 2^24 ms
    } else if (container == "avi") {
        const qsizetype entry = Middle(AviIndexEntries(b, video ? "00dc" : "01wb"));
        if (entry < 0) return {};
        PutLittleEndian32(b, entry + 12, 0x7FFFFFFF);
    } else if (container == "mpeg") {
        const QList<qsizetype> packets = PesPackets(b, video ? 0xE0 : 0xC0);
        qsizetype pts = -1;
        // Searches from the middle packet onward for the first one that carries a PTS.
        for (qsizetype i = packets.size() / 2; i < packets.size() && pts < 0; ++i)
            pts = PesPts(b, packets[i]);
        if (pts < 0) return {};
        // The clock runs at 90 kHz, so 3000 s of ticks is 50 minutes.
        AddToPts(b, pts, 90000ull * 3000);
    } else if (container == "mp4") {
        // Sound has no composition offsets; its samples' durations instead.
        const qsizetype stbl = SampleTable(b, video ? "vide" : "soun");
        const qsizetype box = stbl < 0 ? -1 : ChildBox(b, stbl, video ? "ctts" : "stts");
        // The entry count follows the header and the version/flags. The 8-byte entries start at
        // +16.
        if (box < 0 || BigEndian(b, box + 12, 4) == 0) return {};
        const qsizetype entries = BigEndian(b, box + 12, 4);
        // For 5 entries, this writes the second field of entry 2, at box + 32 + 4.
        const qsizetype entry = box + 16 + (entries / 2) * 8;
        PutBigEndian(b, entry + 4, 4, 0x40000000);
    } else if (container == "rm") {
        const qsizetype packet = Middle(RmPackets(b, video ? 0 : 1));
        if (packet < 0) return {};
        // The packet time at +6 is in milliseconds: 3,000,000 ms is 50 minutes.
        PutBigEndian(b, packet + 6, 4, BigEndian(b, packet + 6, 4) + 3000000);
    } else {
        return {};
    }
    return b;
}

QByteArray DamageIndex(const QByteArray& file, const QString& container) {
    QByteArray b = file;
    if (container == "flv") {
        const qsizetype tag = Middle(FlvTags(b, 8));
        if (tag < 0) return {};
        PutBigEndian(b, tag + 1, 3, 0xFFFFFF);
    } else if (container == "avi") {
        const qsizetype entry = Middle(AviIndexEntries(b, "01wb"));
        if (entry < 0) return {};
        PutLittleEndian32(b, entry + 12, 0x00FFFFFF);
    } else if (container == "mpeg") {
        const qsizetype packet = Middle(PesPackets(b, 0xC0));
        if (packet < 0) return {};
        PutBigEndian(b, packet + 4, 2, 0xFFFF);
    } else if (container == "mp4") {
        const qsizetype stbl = SampleTable(b, "soun");
        const qsizetype stsz = stbl < 0 ? -1 : ChildBox(b, stbl, "stsz");
        // A nonzero sample size at +12 means all samples share one size and there is no table. The
        // count is at +16, and the table starts at +20.
        if (stsz < 0 || BigEndian(b, stsz + 12, 4) != 0 || BigEndian(b, stsz + 16, 4) == 0) return {};
        const qsizetype entry = stsz + 20 + qsizetype(BigEndian(b, stsz + 16, 4) / 2) * 4;
        PutBigEndian(b, entry, 4, 0x00FFFFFF);
    } else if (container == "rm") {
        const qsizetype packet = Middle(RmPackets(b, 1));
        if (packet < 0) return {};
        PutBigEndian(b, packet + 2, 2, 0xFFFF);
    } else {
        return {};
    }
    return b;
}

QByteArray LoseSoundSampleSizes(const QByteArray& file) {
    QByteArray b = file;
    const qsizetype stbl = SampleTable(b, "soun");
    const qsizetype stsz = stbl < 0 ? -1 : ChildBox(b, stbl, "stsz");
    if (stsz < 0) return {};
    // Renaming the box to "free" keeps its size, so the boxes around it still parse while the
    // table is no longer found.
    b.replace(stsz + 4, 4, "free");
    return b;
}

QByteArray CutShort(const QByteArray& file, double share) {
    // The size is truncated toward zero: 0.5 of 1001 bytes keeps 500.
    return file.left(qsizetype(double(file.size()) * share));
}
