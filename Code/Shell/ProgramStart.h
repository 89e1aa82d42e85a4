#pragma once
// The program-wide objects start-up makes under the splash. Each lives until
// the process ends.

// The four utility objects, TCommonLib (which learns the program folder) and
// TCustomProc.
void CreateProgramObjects();
