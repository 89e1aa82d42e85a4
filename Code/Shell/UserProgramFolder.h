#pragma once
// The program folder holds the encoders beside the program and receives its
// settings, profiles, log and encoder script. Installed system-wide (the
// Debian package puts it in /opt/Movarin) the user cannot write there, so
// the program then works in a folder of the user's own that stands in for
// it: every entry of the installed folder appears there as a symbolic link,
// and its Config/ and run-time files are the user's.
#include <QString>

// Makes `personal` stand in for `installed`: creates it with an empty
// Config/, links each entry of `installed` but Config/ into it, re-points
// links of ours that lead elsewhere and drops those whose entry is gone. An
// entry the user put there in place of a link is left alone. False when
// `personal` or its Config/ cannot be made.
bool MirrorProgramFolder(const QString& installed, const QString& personal);

// At start, before anything reads the program folder: when the folder the
// executable lies in cannot be written and no test chose a folder
// (MOVARIN_APP_FOLDER), mirrors it into the user's data folder
// (~/.local/share/Movarin) and makes that the program folder.
void UseWritableProgramFolder();
