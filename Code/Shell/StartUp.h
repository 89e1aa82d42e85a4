#pragma once
// Program start: the windows made at start, the work done under the splash,
// and the steps the main window takes before it first appears.

// The four windows, each from its built-in layout, in this order: the main
// window, the progress dialog, the Options dialog and the wait window. Only
// the main window is shown later; none of them uses a program-wide object
// before the splash has made them.
void CreateStartWindows();

// Until the main window runs these steps itself, this makes them run when it
// is first shown, before it becomes visible: the splash, the option lists with
// the user settings, and the quality preset of the selected output type.
void RunMainWindowShowStepsOnFirstShow();

// Creates the program-wide objects, loads the product identity and puts the
// product name and version into the main window's caption and title label.
void InitializeGlobals();
