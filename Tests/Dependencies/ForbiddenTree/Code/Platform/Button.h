/*
 * Declares an empty TButton class after including Common/Lib.h, which includes this header in
 * turn.
 */
#pragma once
#include "Common/Lib.h"
class TButton {};
