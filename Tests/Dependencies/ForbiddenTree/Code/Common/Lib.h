#pragma once
#include "Platform/Button.h"
