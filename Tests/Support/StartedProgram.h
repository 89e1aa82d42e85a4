#pragma once
// The program as start-up leaves it, made for one test without the splash's
// two seconds, and freed again afterwards.

// The program-wide objects, the four start windows and the main window's
// steps after the splash: the option lists with the user settings of the
// test's program folder, the window as a drop target, the quality preset of
// the selected output type. A later show() of the main window starts nothing
// again.
void StartProgramWithoutSplash();

// Frees what start-up made, as the program itself never does: the windows
// first, since they may reach the objects while they go, then TCustomProc and
// TCommonLib. Each reference is left empty; those already empty are skipped.
void FreeProgram();
