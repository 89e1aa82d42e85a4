#pragma once
// Damage done to a media file's bytes the way a bad disk sector, a flipped
// bit or a broken download does it, each in the place where it matters for
// its container: one timestamp made to jump, one entry of the index that
// locates the data made wrong, the file cut short. Each returns the damaged
// bytes, or empty bytes when the file is not laid out as expected (so a test
// notices that its fixture changed).
#include <QByteArray>
#include <QString>

enum class StreamKind { Video, Audio };

// One timestamp of a packet of `kind` in the middle of the file moved far
// ahead: by 4.66 hours in Flash video (the timestamp's extension byte), 50
// minutes in an MPEG program stream or RealMedia, the composition offset of
// a picture in MP4. In AVI, where sound is timed by its chunk sizes, the
// index's size of one sound chunk.
QByteArray JumpTimestamp(const QByteArray& file, const QString& container, StreamKind kind);

// One entry of what locates the data made wrong: in AVI and MP4 a sound
// chunk's size in the index, in RealMedia the seek index's offsets, in Flash
// video a tag's data size, in an MPEG program stream a packet's length.
QByteArray DamageIndex(const QByteArray& file, const QString& container);

// MP4: the sound track's table of sample sizes overwritten, so the track
// holds no sound that can be read.
QByteArray LoseSoundSampleSizes(const QByteArray& file);

// The first `share` of the file.
QByteArray CutShort(const QByteArray& file, double share);

// Structural damage, as a broken copy or a tool that misplaces data does it.
enum class Structural {
    RangeDeleted,     // a tenth of the file, from 40% on, gone
    RangeDuplicated,  // that tenth twice
    RangeMoved,       // that tenth moved to 70%
    RangeZeroed,      // that tenth zeroed
    ChunkResized,     // the chunk a quarter in says it runs far past the end
    ChunkRemoved,     // that chunk gone
    ChunkMovedToEnd,  // that chunk moved to the end of the file
};

// The file with `damage` done to it. A chunk is what the container is made
// of: a top-level box in MP4, a chunk of the media list in AVI, a tag in
// Flash video and SWF, a data packet in RealMedia. Empty when the container
// has no such chunks or is not laid out as expected.
QByteArray DamageStructure(const QByteArray& file, const QString& container, Structural damage);
