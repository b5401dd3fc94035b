// Windows BMP files and the image blocks they are read into: an info block (a BITMAPINFO)
// and a pixel block, both from the standard allocator and released by the caller with free.
#pragma once

#include "platform/win32_bitmap.h"

// Reads a BMP file. Returns the pixel block and stores the info block through info; on any
// failure returns null with *info null and nothing left allocated.
unsigned char* LoadBmp(const char* path, BITMAPINFO** info);

// Writes an image block to a BMP file: 0 when the whole file was written, -1 otherwise.
// A block whose header cannot describe a file is refused before the file is touched.
int SaveBmp(const char* path, const BITMAPINFO* info, const unsigned char* bits);

// Returns a red-green-blue copy of a 24-bit uncompressed bottom-up image, rows padded with
// zeros to 4 bytes; all zeros for any other pixel format; null when it cannot be made
// (no memory, a top-down image, or a size no block can have).
unsigned char* ConvertToRgb(const BITMAPINFO* info, const unsigned char* bits);
