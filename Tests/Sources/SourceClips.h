#pragma once
// Clips the source and preview tests share beyond the plain test clips.
#include <QString>

// Two seconds of video with an audio stream whose only decoder is
// experimental and will not open with default settings: probed fine,
// but a file the preview cannot render completely.
QString UndecodableAudioClip();
