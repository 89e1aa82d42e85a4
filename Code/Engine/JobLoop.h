#pragma once
// The runner's output callback for the job loop.
#include <QString>

// Called on the worker thread with each block of encoder output; hands the
// block to the user-interface thread, which puts it into the progress
// dialog's status bar and refreshes the bars. Never waits for that thread.
void RelayEncoderOutput(const QString& text);
