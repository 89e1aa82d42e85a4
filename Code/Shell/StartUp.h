#pragma once
// The start-up work done under the splash.

// Creates the program-wide objects, loads the product identity and puts the
// product name and version into the main window's caption and title label.
void InitializeGlobals();
