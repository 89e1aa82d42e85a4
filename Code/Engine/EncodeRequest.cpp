/*
 * Builds the encoder's arguments from one request: Pieces lays out every option once and in order,
 * and both Arguments and CommandText render that same list, so the vector and the logged line keep
 * one order. Paths are quoted, and blanks appear, only in the logged line.
 */
#include "Engine/EncodeRequest.h"

#include <QList>

#include "EncoderOptionNames.h"
#include "Options/FormatTables.h"

using namespace movarin;

namespace {

// Plain text goes out as it is, a Path is quoted in the log line, and a Blank gives no argument,
// only an empty slot in the line.
enum class TPieceKind { Plain, Path, Blank };

// One argument of the vector, or the lone blank the log line has always shown
// for an option without a value.
struct TPiece {
    QString Text;
    TPieceKind Kind = TPieceKind::Plain;
};

class TPieces {
public:
    void Add(const char* name) { pieces << TPiece{QString::fromLatin1(name)}; }
    void Add(const char* name, const QString& value) {
        Add(name);
        pieces << TPiece{value};
    }
    void AddPath(const QString& path) { pieces << TPiece{path, TPieceKind::Path}; }
    void AddPlain(const QString& text) { pieces << TPiece{text}; }
    void AddBlank() { pieces << TPiece{{}, TPieceKind::Blank}; }
    QList<TPiece> pieces;
};

QList<TPiece> Pieces(const TEncodeRequest& request) {
    TPieces p;
    const TEncodeOptions& o = request.Options;
    if (request.ReplaceExisting) p.Add(option::Overwrite);
    p.Add(option::Input);
    p.AddPath(request.Input);
    const int row = EncodingRowOf(request.Type);
    // The codec cell may hold several words, each its own argument; an empty cell gives one Blank
    // piece instead.
    const QStringList codec = CodecTable().value(row).split(u' ', Qt::SkipEmptyParts);
    if (codec.isEmpty()) p.AddBlank();
    for (const QString& word : codec) p.AddPlain(word);
    // One lambda, so both shapes put the volume at the same place, right after the audio bitrate.
    const auto volume = [&] {
        if (o.Volume.isEmpty())
            p.AddBlank();
        else
            p.Add(option::Volume, o.Volume);
    };
    const TPictureCodec picture = PictureCodecOf(request.Type);
    if (picture != TPictureCodec::None) {
        p.Add(option::VideoBitrate, o.VideoBitrate);
        p.Add(option::FrameSize, o.VideoSize);
        if (!o.FrameRate.isEmpty()) p.Add(option::FrameRate, o.FrameRate);
        if (picture != TPictureCodec::H264) p.Add(option::Aspect, o.Aspect);
        p.Add(option::AudioBitrate, o.AudioBitrate);
        volume();
        p.Add(option::Channels, o.Channels);
        p.Add(option::SampleRate, o.SampleRate);
    } else {
        // AMR-NB is narrow-band speech: one channel at 8000 Hz, whatever was chosen.
        p.Add(option::FrameSize, o.VideoSize);
        p.Add(option::VideoBitrate, o.VideoBitrate);
        p.Add(option::AudioBitrate, o.AudioBitrate);
        volume();
        p.Add(option::Channels, QStringLiteral("1"));
        p.Add(option::SampleRate, QStringLiteral("8000"));
    }
    const QString container = FormatTable().value(row);
    // A container of "none" or an empty cell passes no container option.
    if (!container.isEmpty() && container != QLatin1String("none")) p.Add(option::Container, container);
    if (request.Trim.Given()) {
        p.Add(option::Start, request.Trim.Start);
        p.Add(option::Length, request.Trim.Seconds);
    }
    // QString::number prints the double in its short general form, so 700.0 gives 700 and 4.5
    // gives 4.5.
    if (request.FitMegabytes) p.Add(option::Fit, QString::number(*request.FitMegabytes));
    if (request.LoudnessLufs) p.Add(option::Loudness, QString::number(*request.LoudnessLufs));
    p.AddPath(request.Output);
    return p.pieces;
}

}  // namespace

QStringList Arguments(const TEncodeRequest& request) {
    QStringList arguments{request.Encoder};
    for (const TPiece& piece : Pieces(request))
        if (piece.Kind != TPieceKind::Blank) arguments << piece.Text;
    return arguments;
}

QString CommandText(const TEncodeRequest& request) {
    QString line = request.Encoder;
    for (const TPiece& piece : Pieces(request)) {
        // Every piece, a Blank one included, gets one blank before it; a Blank adds no text, so it
        // shows as two blanks in a row.
        line += u' ';
        if (piece.Kind == TPieceKind::Path)
            line += QuoteArgument(piece.Text);
        else
            line += piece.Text;
    }
    return line;
}

QString QuoteArgument(const QString& argument) {
    QString quoted(u'"');
    qsizetype backslashes = 0;
    for (const QChar c : argument) {
        if (c == u'\\') {
            ++backslashes;
        } else if (c == u'"') {
            // Double the run before the quote and escape the quote itself.
            quoted.append(QString(backslashes + 1, u'\\'));
            backslashes = 0;
        } else {
            backslashes = 0;
        }
        // Each character is copied after its escape; a backslash run only matters when a quote or
        // the argument's end follows it.
        quoted.append(c);
    }
    // A run that ends the argument stands before the closing quote.
    quoted.append(QString(backslashes, u'\\'));
    quoted.append(u'"');
    return quoted;
}
