#pragma once
// The language of the windows, chosen once at start: the user's choice from
// the Options dialog, or else the first of the desktop's languages that
// Movarin speaks (LANGUAGE, LC_MESSAGES, LANG).
class QCoreApplication;

// Installs Movarin's catalogue and Qt's own (the file dialog, the message
// boxes' buttons) for that language. Call it before any window is made.
void InstallTranslations(QCoreApplication& app);
