#pragma once
// Who the program is: its name, version, web page, support address and
// folder, filled once at start-up and read by the captions and the help and
// web commands.
#include <QString>

struct TProductIdentity {
    QString ProductName;
    QString VersionText;  // the first two parts of the file version, such as "1.4"
    QString HomePageAddress;
    QString SupportAddress;
    QString ProgramFolder;  // with its trailing "/"
};

extern TProductIdentity ProductIdentity;

// Fills everything but ProgramFolder: the product data, and the version of
// the running executable.
void LoadProductIdentity();

// The first two dot-separated parts of the FileVersion the build embedded in
// the executable ("1.4.0.3" gives "1.4"); a version of one part gives that
// part; an executable without a FileVersion gives the empty text.
QString ReadFileVersion(const QString& path);
