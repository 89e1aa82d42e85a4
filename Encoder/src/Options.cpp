/*
 * Turns the encoder's argument list into checked EncodeOptions. ParseOptions walks the arguments,
 * looks up each one that starts with '-' in OptionTable and lets that row's function parse,
 * range-check and store its value in a shared ParsedOptions; every other argument is collected as
 * positional. Once all are read, Complete applies the rules that tie options together and fills in
 * the output path and the container. The number parsers underneath accept only plain digit forms,
 * so signs, spaces and exponents are refused before any library conversion runs.
 */
#include "Options.h"

#include "EncodeError.h"
#include "EncoderOptionNames.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace enc {
namespace {

namespace option = movarin::option;

// Accepts only text that from_chars consumes whole: "12" gives 12, while "12a", " 12" and "+12"
// give none, and a value beyond long long fails with out_of_range. A leading '-' is accepted, so
// callers that want digits only must check for that themselves.
std::optional<long long> WholeNumber(const std::string& text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// A plain decimal number: digits with at most one ".", no sign, no exponent.
// The loudness targets -loudness takes, in LU below full scale: from what
// music streams play at to well under broadcast.
constexpr int MinLoudnessBelowFullScale = 5;
constexpr int MaxLoudnessBelowFullScale = 40;

// Caps the text at 32 characters and checks every character before strtod sees it, so strtod never
// meets a sign, an exponent, "inf" or hex. "5." and ".5" pass, while "." alone has no digit and is
// refused.
std::optional<double> DecimalNumber(const std::string& text) {
    if (text.empty() || text.size() > 32) return std::nullopt;
    int dots = 0, digits = 0;
    for (char c : text) {
        if (c == '.')
            ++dots;
        else if (c >= '0' && c <= '9')
            ++digits;
        else
            return std::nullopt;
    }
    if (dots > 1 || digits == 0) return std::nullopt;
    return std::strtod(text.c_str(), nullptr);
}

// Throws unless the text is a whole number within low..high inclusive, naming the option and the
// range. With 8 and 50000, "7" and "8k" throw and "8" returns 8. The narrowing to int holds
// because every caller's high fits in an int.
int IntegerIn(const std::string& option, const std::string& text, long long low, long long high) {
    const auto value = WholeNumber(text);
    if (!value || *value < low || *value > high)
        throw EncodeError("invalid value \"" + text + "\" for " + option + " (a whole number from " +
                          std::to_string(low) + " to " + std::to_string(high) + " is expected)");
    return static_cast<int>(*value);
}

// "N", "N.M" or "N/D", as an exact rational where the text allows.
std::optional<AVRational> Rate(const std::string& text) {
    // The N/D form: both parts must be whole numbers from 1 to 1000000, and they are reduced by
    // their common factor, so "60000/2002" becomes 30000/1001.
    if (const auto slash = text.find('/'); slash != std::string::npos) {
        const auto num = WholeNumber(text.substr(0, slash));
        const auto den = WholeNumber(text.substr(slash + 1));
        if (!num || !den || *num <= 0 || *den <= 0 || *num > 1000000 || *den > 1000000) return std::nullopt;
        AVRational r{};
        av_reduce(&r.num, &r.den, *num, *den, 1000000);
        return r;
    }
    // Otherwise the text is a decimal, turned into a fraction whose parts stay within 65535; "25"
    // is 25/1.
    const auto value = DecimalNumber(text);
    if (!value || *value <= 0) return std::nullopt;
    return av_d2q(*value, 65535);
}

// Width over height, either as "W:H" with decimal parts or as one decimal ratio. Both reach av_d2q
// as a double, so the fraction that comes back has parts of at most 1000; the caller bounds its
// range.
std::optional<AVRational> Aspect(const std::string& text) {
    if (const auto colon = text.find(':'); colon != std::string::npos) {
        const auto w = DecimalNumber(text.substr(0, colon));
        const auto h = DecimalNumber(text.substr(colon + 1));
        if (!w || !h || *w <= 0 || *h <= 0) return std::nullopt;
        return av_d2q(*w / *h, 1000);
    }
    const auto value = DecimalNumber(text);
    if (!value || *value <= 0) return std::nullopt;
    return av_d2q(*value, 1000);
}

// Splits at the first lowercase 'x'. Both sides must be even whole numbers from 16 to 4096, so
// "176x144" sets 176 and 144, while "175x144", "176X144" and "8x8" throw. width and height are
// left untouched when it throws.
void Size(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    const auto w = x == std::string::npos ? std::nullopt : WholeNumber(text.substr(0, x));
    const auto h = x == std::string::npos ? std::nullopt : WholeNumber(text.substr(x + 1));
    if (!w || !h || *w < 16 || *h < 16 || *w > 4096 || *h > 4096 || *w % 2 || *h % 2)
        throw EncodeError("invalid frame size \"" + text +
                          "\" for -s (WIDTHxHEIGHT, even numbers from 16 to 4096)");
    width = static_cast<int>(*w);
    height = static_cast<int>(*h);
}

// Maps the output name's extension, compared without case, to a muxer name: "clip.M4V" gives
// "mp4". A dot before the last slash, as in "v1.0/clip", is no extension. An unknown or missing
// extension gives empty, which Complete turns into an error.
std::string ContainerOfExtension(const std::string& path) {
    const auto slash = path.rfind('/');
    const auto dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string ext = path.substr(dot + 1);
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (ext == "mp4" || ext == "m4v") return "mp4";
    if (ext == "3gp") return "3gp";
    if (ext == "3g2") return "3g2";
    if (ext == "mov") return "mov";
    return {};
}

}  // namespace

// Splits at ':' into at most three fields, most significant first, and folds them as seconds * 60
// + field. "1:02:03.5" is (1 * 60 + 2) * 60 + 3.5 = 3723.5 s, returned as 3723500000 µs. Only the
// last field may have a fraction, and no field is held below 60, so "1:90" is 150 seconds.
std::optional<int64_t> ParseTime(const std::string& text) {
    if (text.empty() || text.size() > 40) return std::nullopt;
    std::array<std::string, 3> parts;
    size_t count = 0;
    size_t begin = 0;
    while (true) {
        const auto colon = text.find(':', begin);
        // A fourth field is refused before it is stored, so "1:2:3:4" gives none and parts is
        // never overrun.
        if (count == parts.size()) return std::nullopt;
        parts[count++] = text.substr(begin, colon == std::string::npos ? std::string::npos : colon - begin);
        if (colon == std::string::npos) break;
        begin = colon + 1;
    }
    double seconds = 0;
    for (size_t i = 0; i < count; ++i) {
        const bool last = i + 1 == count;
        const auto value = last ? DecimalNumber(parts[i]) : std::optional<double>();
        // Only digits: "-0:00:05" is no time, rather than five seconds.
        const bool digits =
            !parts[i].empty() && parts[i].find_first_not_of("0123456789") == std::string::npos;
        // WholeNumber alone would take a leading '-', so every field but the last must first pass
        // the digits check. An empty field, as in "1::2", fails that check too.
        const auto whole = last || !digits ? std::nullopt : WholeNumber(parts[i]);
        if (last ? !value : !whole) return std::nullopt;
        seconds = seconds * 60 + (last ? *value : static_cast<double>(*whole));
    }
    // More than 10,000,000 seconds is refused, which also keeps the microsecond count well inside
    // int64_t.
    if (seconds > 1e7) return std::nullopt;
    return std::llround(seconds * 1e6);
}

// Picks the mode closest to kbps * 1000, with the product computed in long long. A tie keeps the
// lower mode, because only a strictly smaller distance replaces the current best. For 7 kbps, 6700
// is 300 away and 7400 is 400 away, so the result is 6700; any value from 12 up gives 12200.
int NearestAmrBitrate(int kbps) {
    static constexpr std::array<int, 8> Modes{4750, 5150, 5900, 6700, 7400, 7950, 10200, 12200};
    const long long wanted = kbps * 1000LL;
    int best = Modes[0];
    for (int mode : Modes)
        if (std::llabs(mode - wanted) < std::llabs(best - wanted)) best = mode;
    return best;
}

// True only for the five picture formats the H.263 standard defines, from sub-QCIF 128x96 to 16CIF
// 1408x1152.
bool IsH263Size(int width, int height) {
    return (width == 128 && height == 96) || (width == 176 && height == 144) ||
           (width == 352 && height == 288) || (width == 704 && height == 576) ||
           (width == 1408 && height == 1152);
}

namespace {

// What the table's rows fill in: the options, and whether the two audio
// settings that AMR-NB fixes were given at all.
struct ParsedOptions {
    EncodeOptions options;
    // Every argument that is not an option, in order. Complete requires exactly one, the output
    // path.
    std::vector<std::string> positional;
    // Set only by the sample-rate and channel rows, so Complete can tell an explicit conflicting
    // value apart from the default it overrides for AMR-NB.
    bool sampleRateGiven = false;
    bool channelsGiven = false;
};

// One option: its exact spelling, whether the next argument is consumed as its value, and the
// function that checks and stores that value. apply also receives the option as typed, so shared
// error messages can name it.
struct OptionRow {
    const char* name;
    bool takesValue;
    void (*apply)(ParsedOptions& parsed, const std::string& option, const std::string& value);
};

// Every option the encoders take; anything else is refused.
constexpr std::array<OptionRow, 17> OptionTable{{
    {option::Overwrite, false,
     [](ParsedOptions& p, const std::string&, const std::string&) { p.options.overwrite = true; }},
    {option::Input, true,
     [](ParsedOptions& p, const std::string&, const std::string& value) {
         // A second input is refused rather than replacing the first; the other rows let a later
         // occurrence overwrite an earlier one.
         if (!p.options.input.empty()) throw EncodeError("only one input (-i) is allowed");
         if (value.empty()) throw EncodeError("empty input path");
         p.options.input = value;
     }},
    {option::VideoCodec, true,
     [](ParsedOptions& p, const std::string&, const std::string& value) {
         if (value != "mpeg4" && value != "h264")
             throw EncodeError("unsupported video codec \"" + value + "\" (mpeg4 and h264 are)");
         p.options.videoCodecGiven = true;
         // Only "h264" sets the flag, so a later "mpeg4" clears an earlier "h264".
         p.options.h264 = value == "h264";
     }},
    {option::AudioCodec, true,
     [](ParsedOptions& p, const std::string&, const std::string& value) {
         if (value == "aac")
             p.options.audioCodec = AudioCodec::Aac;
         else if (value == "amr_nb")
             p.options.audioCodec = AudioCodec::AmrNb;
         else
             throw EncodeError("unsupported audio codec \"" + value + "\" (aac and amr_nb are)");
     }},
    {option::VideoBitrate, true,
     [](ParsedOptions& p, const std::string& option, const std::string& value) {
         p.options.videoKbps = IntegerIn(option, value, 8, 50000);
     }},
    {option::FrameSize, true,
     [](ParsedOptions& p, const std::string&, const std::string& value) {
         Size(value, p.options.width, p.options.height);
     }},
    {option::FrameRate, true,
     [](ParsedOptions& p, const std::string&, const std::string& value) {
         const auto rate = Rate(value);
         // The rate is checked as a double after parsing, so "1/2" (0.5) and "121" throw while
         // "30000/1001" passes.
         if (!rate || av_q2d(*rate) < 1 || av_q2d(*rate) > 120)
             throw EncodeError("invalid frame rate \"" + value + "\" for -r (1 to 120)");
         p.options.frameRate = rate;
     }},
    {option::Aspect, true,
     [](ParsedOptions& p, const std::string&, const std::string& value) {
         const auto aspect = Aspect(value);
         // Bounds the ratio to 0.1..10: "16:9" gives about 1.78 and passes, while "1:20" gives
         // 0.05 and throws.
         if (!aspect || av_q2d(*aspect) < 0.1 || av_q2d(*aspect) > 10)
             throw EncodeError("invalid display aspect \"" + value + "\" for -aspect (W:H)");
         p.options.aspect = aspect;
     }},
    {option::AudioBitrate, true,
     [](ParsedOptions& p, const std::string& option, const std::string& value) {
         p.options.audioKbps = IntegerIn(option, value, 4, 512);
     }},
    {option::Volume, true,
     [](ParsedOptions& p, const std::string& option, const std::string& value) {
         p.options.volumePercent = IntegerIn(option, value, 0, 1000);
     }},
    {option::Channels, true,
     [](ParsedOptions& p, const std::string& option, const std::string& value) {
         p.options.channels = IntegerIn(option, value, 1, 2);
         p.channelsGiven = true;
     }},
    {option::SampleRate, true,
     [](ParsedOptions& p, const std::string& option, const std::string& value) {
         p.options.sampleRate = IntegerIn(option, value, 8000, 96000);
         p.sampleRateGiven = true;
     }},
    {option::Container, true,
     [](ParsedOptions& p, const std::string&, const std::string& value) {
         if (value != "3gp" && value != "3g2" && value != "mp4" && value != "mov")
             throw EncodeError("unsupported container \"" + value + "\" (3gp, 3g2, mp4 and mov are)");
         p.options.container = value;
     }},
    {option::Start, true,
     [](ParsedOptions& p, const std::string&, const std::string& value) {
         // A leading '-' gets its own message before parsing. ParseTime would refuse it anyway,
         // but only with the generic message.
         if (!value.empty() && value.front() == '-')
             throw EncodeError("the start time given with -ss cannot be negative (\"" + value + "\")");
         const auto t = ParseTime(value);
         if (!t) throw EncodeError("invalid start time \"" + value + "\" for -ss (hh:mm:ss)");
         p.options.startUs = *t;
     }},
    {option::Length, true,
     [](ParsedOptions& p, const std::string&, const std::string& value) {
         const auto t = ParseTime(value);
         // A negative length fails ParseTime but skips this throw, so "-5" reports that the length
         // must be above zero, as "0" does. Any other unparsable text reports an invalid length.
         if (!t && (value.empty() || value.front() != '-'))
             throw EncodeError("invalid length \"" + value + "\" for -t (seconds)");
         if (!t || *t <= 0) throw EncodeError("the length given with -t must be more than 0 seconds");
         p.options.durationUs = *t;
     }},
    {option::Fit, true,
     [](ParsedOptions& p, const std::string&, const std::string& value) {
         const auto megabytes = DecimalNumber(value);
         if (!megabytes || *megabytes < 0.1 || *megabytes > 100000)
             throw EncodeError("invalid size \"" + value + "\" for -fit (megabytes, from 0.1 to 100000)");
         // Decimal megabytes of 1,000,000 bytes, rounded: "1.5" gives 1500000.
         p.options.fitBytes = std::llround(*megabytes * 1e6);
     }},
    {option::Loudness, true,
     [](ParsedOptions& p, const std::string&, const std::string& value) {
         // Only '-' followed by a plain decimal is taken, and the digits are the distance below
         // full scale. "-23" passes the 5..40 check and stores -23, while "23" and "-3" throw.
         const auto below =
             value.size() > 1 && value.front() == '-' ? DecimalNumber(value.substr(1)) : std::nullopt;
         if (!below || *below < MinLoudnessBelowFullScale || *below > MaxLoudnessBelowFullScale)
             throw EncodeError("invalid loudness \"" + value + "\" for -loudness (LUFS, from -" +
                               std::to_string(MaxLoudnessBelowFullScale) + " to -" +
                               std::to_string(MinLoudnessBelowFullScale) + ")");
         p.options.loudnessLufs = -*below;
     }},
}};

// An exact, case-sensitive match found by scanning the 17 rows in order. nullptr makes
// ParseOptions report an unknown option.
const OptionRow* FindOption(const std::string& name) {
    for (const OptionRow& row : OptionTable)
        if (name == row.name) return &row;
    return nullptr;
}

// The rules between options, once all are read.
void Complete(ParsedOptions& parsed) {
    EncodeOptions& o = parsed.options;
    // Runs only after every argument is read, so these checks do not depend on the order the
    // options were given in.
    if (o.input.empty()) throw EncodeError("no input file (-i) given");
    if (parsed.positional.empty()) throw EncodeError("no output file given");
    // With more than one positional argument the first is named in the error; with exactly one, it
    // is the output.
    if (parsed.positional.size() > 1)
        throw EncodeError("unexpected argument \"" + parsed.positional.front() + "\"");
    o.output = parsed.positional.back();
    // An explicit container wins; the output's extension is consulted only when none was given.
    if (o.container.empty()) {
        o.container = ContainerOfExtension(o.output);
        if (o.container.empty())
            throw EncodeError("cannot tell the container from the output name (use -f, or .mp4, .3gp, .3g2)");
    }
    if (o.h264) {
        // The picture keeps the source's own shape; only MP4 players take it.
        if (o.aspect)
            throw EncodeError("-aspect does not go with h264: the picture keeps the source's shape");
        if (o.container != "mp4" && o.container != "mov")
            throw EncodeError("h264 is written in MP4 (.mp4) or MOV, not " + o.container);
        if (o.audioCodec != AudioCodec::Aac) throw EncodeError("h264 goes with aac sound");
    }
    if (o.audioCodec == AudioCodec::AmrNb) {
        // AMR-NB is narrow-band speech coding: one channel at 8000 Hz only.
        if (parsed.sampleRateGiven && o.sampleRate != 8000)
            throw EncodeError("amr_nb needs -ar 8000, not " + std::to_string(o.sampleRate));
        if (parsed.channelsGiven && o.channels != 1)
            throw EncodeError("amr_nb needs -ac 1, not " + std::to_string(o.channels));
        // Written even when the user gave 8000 and 1, and replaces the 44100 and 2 defaults when
        // those were not given.
        o.sampleRate = 8000;
        o.channels = 1;
    }
}

}  // namespace

// A value is always taken from the next argument, even when it starts with '-'; that is how
// negative loudness and length values reach their rows. A value missing at the end throws instead.
EncodeOptions ParseOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A blank option fragment ("no volume") can reach us as an empty argument.
        if (arg.empty()) continue;
        // A lone "-" is treated as a positional argument, not an option.
        if (arg[0] != '-' || arg == "-") {
            parsed.positional.push_back(arg);
            continue;
        }
        const OptionRow* row = FindOption(arg);
        if (!row) throw EncodeError("unknown option " + arg);
        if (row->takesValue && i + 1 >= args.size()) throw EncodeError("option " + arg + " needs a value");
        // Options without a value receive an empty string, and i is advanced past any value
        // consumed.
        row->apply(parsed, arg, row->takesValue ? args[++i] : std::string());
    }
    Complete(parsed);
    return parsed.options;
}

}  // namespace enc
