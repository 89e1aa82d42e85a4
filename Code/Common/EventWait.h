#pragma once
// Waiting without freezing the windows: the time passes in the event loop,
// so windows repaint and buttons answer meanwhile.

// Serves events for `milliseconds`, then returns.
void ServeEventsFor(int milliseconds);
