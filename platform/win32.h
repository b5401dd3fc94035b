// The platform interface the program is written against: our own declarations, implemented
// on FLTK, Xlib/GLX and XRandR.
#pragma once

#include "win32_gdi.h"
#include "win32_types.h"
#include "win32_user.h"
