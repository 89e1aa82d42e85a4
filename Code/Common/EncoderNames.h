#pragma once
// The image names of the encoders: their file names in the program folder and
// the names by which running encoder processes are found and stopped. Every
// place that names an encoder takes the name from here. Linux executables
// carry no suffix.
#include <QString>

enum class EncoderImage {
    Encx,   // converts every source but RealMedia
    Mxenc,  // converts RealMedia sources through the one-line script
    Lvenc,  // never started by the program, but stopped with the others
};

inline QString EncoderImageName(EncoderImage encoder) {
    static const QString Names[] = {QStringLiteral("encx"), QStringLiteral("mxenc"), QStringLiteral("lvenc")};
    return Names[static_cast<int>(encoder)];
}
