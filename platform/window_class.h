// Registered window classes.
#pragma once

#include "platform/win32.h"

const WNDCLASSA* FindWindowClass(LPCSTR className);
