// A BMP file as OpenGL takes it: red-green-blue rows, bottom up, each padded to 4 bytes.
#pragma once

#include <cstdlib>
#include <memory>

#include "platform/win32_bitmap.h"

struct FreeBlock {
  void operator()(unsigned char* block) const { free(block); }
};

struct RgbImage {
  BITMAPINFOHEADER header{};
  std::unique_ptr<unsigned char, FreeBlock> rgb;  // null when the file gave no image
};

// Reads the file with LoadBmp and converts it with ConvertToRgb; rgb is null when either
// fails.
RgbImage LoadRgbImage(const char* path);

// Sets the unpack state to read an RgbImage's rows: 4-byte alignment, the image's own row
// length, nothing skipped. Needs the OpenGL context current.
void UsePlainUnpackState();
