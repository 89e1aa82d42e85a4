#pragma once
// How long a batch still needs, from the pace its encoders have shown so far
// and the lengths of the cuts still to convert. Widget-free.
#include <QList>
#include <cstdint>
#include <optional>

// The pauses every file waits: before its encoder starts, and at least this
// long after (the encoder works during the second one).
constexpr int64_t FilePauseBeforeStartMs = 2000;
constexpr int64_t FilePauseAfterStartMs = 3000;

struct TBatchPace {
    // Seconds of the cuts encoded in this batch (the files done, whole, and
    // the current file's position), and the wall time their encoders took.
    double EncodedSeconds = 0;
    double EncodingWallSeconds = 0;
    // What is left of the current file's cut, and how long its encoder runs.
    double CurrentFileSecondsLeft = 0;
    double CurrentFileWallSeconds = 0;
    // The cuts of the checked files still to start, in seconds.
    QList<double> LaterCuts;
};

// Whole seconds the batch still needs, pauses included; nothing until an
// encoder has shown its pace (some seconds encoded in some time).
std::optional<int64_t> BatchSecondsLeft(const TBatchPace& pace);
