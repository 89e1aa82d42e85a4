#pragma once
// What one file's encoder is asked to do, as values: built once per file and
// turned into the argument vector the encoder is started from. The one-line
// text of the same request exists only for the log.
#include <QString>
#include <QStringList>
#include <optional>

// The encoding options, each as the encoder takes its value (no option name).
struct TEncodeOptions {
    QString VideoBitrate;  // kbit/s
    QString VideoSize;     // WIDTHxHEIGHT
    QString FrameRate;     // frames per second; empty keeps the source's own rate
    QString Aspect;        // display aspect W:H
    QString AudioBitrate;  // kbit/s
    QString Volume;        // percent; empty gives no volume at all
    QString Channels;      // 1 or 2
    QString SampleRate;    // Hz
};

// The cut: its start as the row holds it and its length in whole seconds;
// no cut unless both are there.
struct TEncodeTrim {
    QString Start;
    QString Seconds;
    bool Given() const { return !Start.isEmpty() && !Seconds.isEmpty(); }
};

struct TEncodeRequest {
    QString Encoder;  // the encoder's path
    QString Input;    // the source, or the script the RealMedia encoder reads it through
    QString Output;   // the output's path
    int Type = -1;    // the output type's position
    TEncodeOptions Options;
    TEncodeTrim Trim;
    std::optional<double> FitMegabytes;
    std::optional<int> LoudnessLufs;
    // Without it the encoder refuses an output that is there already or
    // appears while it converts.
    bool ReplaceExisting = true;
};

// The argument vector, the encoder first. The output type chooses the shape:
// a type with a picture passes every option (H.264 all but the aspect, its
// picture keeps the source's shape); the sound-only AMR-NB types leave out
// frame rate and aspect, ask for one channel at 8000 Hz, and name the size
// before the bitrate. Every type ends with the container, the cut, the fit
// and the loudness before the output.
QStringList Arguments(const TEncodeRequest& request);

// The same request as one line for the log: the arguments joined by blanks,
// the encoder unquoted, input and output in double quotes, and a lone blank
// where no volume is given.
QString CommandText(const TEncodeRequest& request);

// `argument` in double quotes, in the classic command-line form: a double
// quote escaped by a backslash, and a run of backslashes before a double quote
// or before the closing quote doubled, so that the line reads back unambiguously.
QString QuoteArgument(const QString& argument);
