#pragma once
// The command line both encoders accept: "-y", "-i", the codec, picture,
// audio, container and trim options, and the output path as the last
// argument. Every value is checked here, so a value the encoder cannot honour
// is refused before any file is touched.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

extern "C" {
#include <libavutil/rational.h>
}

namespace enc {

enum class AudioCodec { Aac, AmrNb };

struct EncodeOptions {
    bool overwrite = false;
    std::string input;
    std::string output;
    bool videoCodecGiven = false;  // "-vcodec mpeg4"; the AMR-NB lines choose by frame size
    // "-vcodec h264": H.264 in MP4, and the frame size is a box the picture
    // fits in with its own shape (FitInBox), never a frame it is padded to.
    bool h264 = false;
    AudioCodec audioCodec = AudioCodec::Aac;
    int videoKbps = 512;
    int width = 320;
    int height = 240;
    std::optional<AVRational> frameRate;  // none: the source's own rate
    std::optional<AVRational> aspect;     // none: the frame size's own shape
    int audioKbps = 64;
    int volumePercent = 100;
    int channels = 2;
    int sampleRate = 44100;
    std::string container;              // muxer name; from the output's extension when not given
    int64_t startUs = 0;                // -ss
    std::optional<int64_t> durationUs;  // -t
    // -fit: the whole output at most this many bytes (megabytes of 1,000,000
    // given); the video bitrate is chosen for it (FitBitrate).
    std::optional<int64_t> fitBytes;
    // The share of that size the picture's bitrate is chosen for; none: the
    // fit's own. No command line sets it: it lets a test make a final pass
    // overshoot, which the fit's last check must then catch.
    std::optional<double> fitAim;
    // -loudness: the sound's integrated loudness (EBU R128) is measured over
    // the cut and one gain brings it to this many LUFS, its true peaks held
    // at -1 dBTP.
    std::optional<double> loudnessLufs;
};

// Parses the arguments after the program name. Throws EncodeError with a
// one-line reason for anything it does not accept.
EncodeOptions ParseOptions(const std::vector<std::string>& args);

// "hh:mm:ss", "hh:mm:ss.frac", "mm:ss" or plain seconds, in microseconds;
// none when the text is not a time.
std::optional<int64_t> ParseTime(const std::string& text);

// The AMR-NB mode nearest to `kbps`, in bit/s (4750 to 12200).
int NearestAmrBitrate(int kbps);

// The frame sizes an H.263 stream may have.
bool IsH263Size(int width, int height);

}  // namespace enc
