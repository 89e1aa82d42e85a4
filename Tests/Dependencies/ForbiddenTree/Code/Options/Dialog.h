/*
 * Declares an empty TDialog class and only forward-declares TMainWindow.
 */
#pragma once
class TMainWindow;
class TDialog {};
