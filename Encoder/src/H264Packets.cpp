/*
 * Reads H.264 in its length-prefixed avcC form. The length size comes from the stream's
 * configuration record. A packet's NAL units are walked to see whether it holds only non-reference
 * slices, together with SEI, access unit delimiters or filler.
 */
#include "H264Packets.h"

namespace enc {

int H264NalLengthSize(const AVCodecParameters* codec) {
    if (codec->codec_id != AV_CODEC_ID_H264 || codec->extradata_size < 7 || !codec->extradata ||
        codec->extradata[0] != 1)
        return 0;
    // The low two bits of the record's fifth byte hold the size minus one: 0xFF gives 4. A size of
    // 3 is returned as 0, like a stream that is not avcC.
    const int size = (codec->extradata[4] & 3) + 1;
    return size == 3 ? 0 : size;
}

bool IsDisposableH264(const AVPacket* packet, int nalLengthSize) {
    if (nalLengthSize <= 0 || !packet->data) return false;
    const uint8_t* at = packet->data;
    const uint8_t* const end = packet->data + packet->size;
    bool slices = false;
    while (at < end) {
        if (end - at < nalLengthSize) return false;
        uint32_t length = 0;
        // The length prefix is big-endian.
        for (int i = 0; i < nalLengthSize; ++i) length = (length << 8) | at[i];
        at += nalLengthSize;
        // A zero length, or one running past the packet's end, ends the walk as not disposable.
        if (length == 0 || length > static_cast<uint32_t>(end - at)) return false;
        const int refIdc = (at[0] >> 5) & 3;
        const int type = at[0] & 0x1f;
        if (type == 1 || type == 5) {
            if (refIdc != 0) return false;
            slices = true;
        } else if (type != 6 && type != 9 && type != 12) {
            return false;  // parameter sets, partitions, extensions: keep
        }
        at += length;
    }
    // A packet holding no slice at all, such as only SEI, is kept.
    return slices;
}

}  // namespace enc
