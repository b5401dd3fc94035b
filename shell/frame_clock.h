// The show's only clock.
#pragma once

#include "platform/win32.h"

// The platform's millisecond tick count, unchanged: it wraps after 2^32 ms.
DWORD GetTicks();
