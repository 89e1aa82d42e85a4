/*
 * Declares an empty TMainWindow class, the type Dialog.h only forward-declares.
 */
#pragma once
class TMainWindow {};
