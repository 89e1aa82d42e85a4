#pragma once
// What start-up creates: the program-wide objects and the windows. Each lives
// until the process ends.

// The four utility objects, TCommonLib (which learns the program folder) and
// TCustomProc.
void CreateProgramObjects();

// The main window and the Options dialog, with every option combo filled.
void CreateProgramWindows();
