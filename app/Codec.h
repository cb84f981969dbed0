// The program's one conversion between its text and the window toolkit's
// lives with the lowest layer that meets Qt, the display.
#pragma once

#include "display/Codec.h"
