#pragma once
// The role a screen reader announces for the windows of a class whose Qt
// base says otherwise: a frameless main window is a "window", a progress
// window built on a plain widget a "dialog".
#include <QAccessible>

// From now on every widget whose class is (or derives from) className is
// announced with that role; its name, states and children stay Qt's own.
void AnnounceClassAs(const char* className, QAccessible::Role role);
