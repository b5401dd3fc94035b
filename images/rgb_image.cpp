/*
 * Keeps the BMP file's header and its converted red-green-blue block, then frees the reader's two
 * blocks; a failed conversion still leaves the header copied.
 */
#include "images/rgb_image.h"

#include <GL/gl.h>

#include "images/bmp_file.h"

RgbImage LoadRgbImage(const char* path) {
  RgbImage image;
  BITMAPINFO* info = nullptr;
  unsigned char* pixels = LoadBmp(path, &info);
  if (pixels == nullptr) return image;
  image.header = info->bmiHeader;
  image.rgb.reset(ConvertToRgb(info, pixels));
  free(info);
  free(pixels);
  return image;
}

void UsePlainUnpackState() {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
}
