#pragma once
// How a stop request (SIGINT, SIGTERM, SIGHUP) ends a run: at once, at any
// stage, with one line on stderr, and with the temporary output removed, so
// the caller's stop never waits on a conversion that is busy (or stuck). A
// run whose output is already in place finishes instead.
#include <functional>
#include <string>

namespace enc {

// Blocks the stop signals in the calling thread, so in every thread started
// from it later, and starts the thread that answers them with
// "<program>: stopped by signal N". Call it before any other thread exists.
// `program` also names the program in Abandon's line.
void AnswerStopSignals(const std::string& program);

// The file that a stop, or Abandon, removes; empty for none.
void RemoveOnStop(const std::string& path);

// Runs `commit` (putting the output in place) so that no stop comes between
// it and its end; a stop after it no longer ends the run.
void CommitBeforeStop(const std::function<void()>& commit);

// Removes the file RemoveOnStop named, writes "<program>: <reason>" to
// stderr and ends the process with status 1, without waiting for any thread.
[[noreturn]] void Abandon(const std::string& reason);

// Writes `text` to stderr in one write where it can, so no reader sees half
// a status line.
void WriteStderr(const std::string& text);

}  // namespace enc
