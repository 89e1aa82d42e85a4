#pragma once
// How the preview shows an HDR source: through the very colour conversion
// the encoder applies (zimg to linear light, libavfilter's tone curve, BT.709),
// run by the player's own filter bridge, so that the preview and the output
// show the same brightness and saturation. The player's built-in tone mapping
// reads HLG differently and cannot be set to agree.
#include <QString>
#include <string>

// The player's video filter for the file at `path`: the conversion for an
// HDR video stream, empty for SDR (shown as the player shows it) or a file
// that cannot be read.
std::string PreviewColourFilter(const QString& path);
