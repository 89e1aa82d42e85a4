#pragma once
// Program start: the windows made at start and the work done under the
// splash. The main window's first showing (TfrmMainForm::FormShow) shows the
// splash and takes the steps that follow it.

// The four windows, each from its built-in layout, in this order: the main
// window, the progress dialog, the Options dialog and the wait window. Only
// the main window is shown later; none of them uses a program-wide object
// before the splash has made them.
void CreateStartWindows();

// Creates the program-wide objects, loads the product identity and puts the
// product name and version into the main window's caption and title label.
void InitializeGlobals();
