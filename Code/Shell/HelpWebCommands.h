#pragma once
// The five commands that leave the program: the product's web page, a mail to
// its support, the help file, the About box and the separate update program.
// Each hands its work on and returns at once; none reports a failure. The
// addresses and the program folder come from ProductIdentity, so these run
// only after start-up has filled it.
//
// The main window wires them to btnHomePage, btnEMail, btnHelp and F1,
// btnAbout and btnUpdate.
class QWidget;

// HomePageAddress to the desktop's default handler (the browser).
void OpenHomePage();
// "mailto:" + SupportAddress to the desktop's default handler (the mail
// program); no subject or body is added.
void WriteSupportMail();
// ProgramFolder + "Help.html" to the desktop's default handler.
void OpenHelpFile();
// The About box, modal over `parent`.
void ShowAboutBox(QWidget* parent);
// Asks the update program for an update the user asked for: when
// "UpDateSettings.ini" is in the program folder, writes UpdateModalUsr=true
// and UpdateTodayExeced=false into its section "AutoUpdate", keeping all
// else; then starts "AutoUpDate" from the program folder, detached.
void StartUpdater();
