// The show's compiled-in settings and the start-up state that the frame sequencer reads.
#pragma once

#include "platform/win32.h"

extern int screenWidth;        // 800: window width and full-screen width
extern int screenHeight;       // 600: window height and full-screen height
extern int screenBits;         // 16: full-screen depth and colour bits asked of the pixel format
extern int perspective;        // 1: perspective projection, 0: orthographic

extern int currentPart;    // 1 to 6: the part being shown; 7 once the sixth has finished
extern int clockHeld;      // while nonzero every frame runs at time 0
extern DWORD startTicks;   // origin of demoTime
extern DWORD nowTicks;     // tick count read at the top of the current frame
extern DWORD demoTime;     // milliseconds of show time of the current frame
