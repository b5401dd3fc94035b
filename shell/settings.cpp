/*
 * Start values of the settings and clock state declared in shell/settings.h.
 */
#include "shell/settings.h"

int screenWidth = 800;
int screenHeight = 600;
int screenBits = 16;
int perspective = 1;

int currentPart = 1;
int clockHeld = 1;
DWORD startTicks = 0;
DWORD nowTicks = 0;
DWORD demoTime = 0;
