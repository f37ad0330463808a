// The Windows headers, as the backend includes them: without the macros that would rename the
// platform layer's own functions of the same names.
#pragma once

#include <windows.h>

#undef DrawText
#undef SetCurrentDirectory
