#pragma once
// Tests that talk on the session bus run under a bus of their own, started
// for them and ended with them, so they neither see nor disturb the desktop's.

// True in the run under the private bus. Otherwise runs this test program
// again under one (the same arguments), stores its exit code in `exitCode`
// and returns false.
bool UnderPrivateBus(int argc, char* argv[], int& exitCode);
