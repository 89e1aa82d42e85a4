#pragma once
// Small media clips made at test time with the FFmpeg command-line tool and
// cached in the build tree (MOVARIN_FIXTURE_DIR), so a suite makes each once.
#include <QString>
#include <QStringList>

// Path of fixture `fileName`, generating it first with
// `ffmpeg -y -v error <ffmpegArgs> <path>` when it is not cached yet.
// Returns an empty text (and prints why) when ffmpeg fails.
QString MediaFixture(const QString& fileName, const QStringList& ffmpegArgs);

// A test clip of `seconds` seconds: numbered test-pattern video at the given
// size and rate, with a sine tone, in the container the file name implies.
QString TestClip(const QString& fileName, double seconds, const QString& size = "160x120", int fps = 25);
