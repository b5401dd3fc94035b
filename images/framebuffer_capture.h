// Copies what the current OpenGL context has drawn, as large as the viewport, into a new
// image block: a 24-bit bottom-up bitmap with a bare 40-byte header.
#pragma once

#include "platform/win32_bitmap.h"

// Returns the pixel block and stores the info block through info, both owned by the caller
// (release each with free); on failure returns null with *info null.
unsigned char* GrabFramebuffer(BITMAPINFO** info);
