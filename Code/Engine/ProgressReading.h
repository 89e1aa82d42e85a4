#pragma once
// What the progress dialog reads from the encoder's status text and the texts
// it shows, kept free of widgets so they can be checked on their own.
#include <QString>
#include <QStringList>
#include <optional>

#include "Engine/TimeLeft.h"

// The busy text turns through the steps 1 to 5; 0 is the step before the first.
int NextSpinnerStep(int step);
// Until three seconds of the file are encoded the dialog speaks of installing.
QString SpinnerText(int step, int encodedSeconds);

// "Current: 1, Total: 4" when a file is shown.
QString FirstCounterText(int checkedCount);
// "Current: 2 , Total: 4." once the encoder reports.
QString RunningCounterText(int filesDone, int checkedCount);
// The whole-batch bar, from the per-file bar the previous refresh left.
int TotalBarPosition(int perFilePosition, int perFileMaximum, int filesDone);
// The per-file bar's maximum: the trim length in whole seconds; nothing when
// the text is no whole number of seconds.
std::optional<int> PerFileMaximum(const QString& duration);

// The last non-empty line of a block of encoder output, for showing it on one
// line; lines end in "\r" (status lines) or "\n" (messages).
QString LatestLine(const QString& block);

// Why a failed encoder said it failed: the last non-empty line of its output
// when that line is a message ("\n") and not a status line ("\r"), without
// the "<program>: " it starts with. Empty when the encoder said nothing.
QString EncoderReason(const QString& output, const QString& program);

// The field of a status text that carries the encoded time.
struct TProgressField {
    bool Found = false;  // the text has enough fields for its layout
    QString Field;
    QString WholePart;  // the field up to its first "."
    bool HasWholePart = false;
};
// A text whose first field is "frame" is read in the video layout (field 4),
// any other in the audio layout (field 2); fields are split at "=".
TProgressField ProgressFieldOf(const QString& statusText);
// The encoded seconds the field stands for, cut toward zero; nothing when the
// per-file bar must stay where it is (no whole part, the unknown-time
// sentinel, or a text that is no number).
std::optional<qint64> EncodedSeconds(const TProgressField& field);

// What a batch tells the progress dialog with each file and each block of
// encoder output.
struct TBatchFigures {
    QString File;  // the encoder's input
    int CheckedCount = 0;
    int FilesDone = 0;
    QString Duration;      // the trim length of the file, in whole seconds
    int RefreshCount = 0;  // the blocks of the file so far, the one handed over included
    // The batch's pace without the current file's position, which only the
    // encoder's text gives.
    TBatchPace Pace;
    // What the file's line shows was asked beyond the output type: "Fit in
    // 8 MB, even loudness -16 LUFS"; empty for neither.
    QString Asked;
};

// The encoder's notes on what it made of a fit or a loudness ("fit: ...",
// "loudness: ..."), complete lines of `block` after what `pending` held of
// the previous blocks; `pending` keeps the unfinished line.
QStringList TakeEncoderNotes(QString& pending, const QString& block);

// The Asked text of a file from its fit in megabytes and its loudness target
// in LUFS, as the encoder is given them (empty for none).
QString AskedText(const QString& megabytes, const QString& lufs);

// What one refresh of the progress dialog reads, and what it makes of it.
struct TProgressBefore {
    int CheckedCount = 0;
    int FilesDone = 0;
    int PerFilePosition = 0;  // the per-file bar as the previous refresh left it
    int PerFileMaximum = 0;
    QString Duration;  // the trim length of the file, in whole seconds
};
struct TProgressAfter {
    int TotalMaximum = 0;
    int TotalPosition = 0;
    QString CounterText;
    int PerFileMaximum = 0;                 // the previous one when Duration is no whole number
    TProgressField Field;                   // the status text's time field
    std::optional<qint64> PerFilePosition;  // nothing when the per-file bar stays
};
// The batch bar follows the per-file bar as the previous refresh left it;
// then the per-file bar takes the trim length as its range and the encoded
// seconds as its position. Positions are not yet clamped to the ranges.
TProgressAfter ReadProgress(const TProgressBefore& before, const QString& statusText);
