#include <cstdlib>

#include "images/bmp_file.h"
#include "images/bmp_layout.h"

unsigned char* ConvertToRgb(const BITMAPINFO* info, const unsigned char* bits) {
  if (info == nullptr || bits == nullptr) return nullptr;
  const BITMAPINFOHEADER& header = info->bmiHeader;
  // Top-down rows would reach OpenGL upside down, and a negative width has no rows at all.
  if (header.biWidth < 0 || header.biHeight < 0) return nullptr;
  const int64_t width = header.biWidth;
  const int64_t height = header.biHeight;
  const int64_t stride = Rgb24Stride(width);
  const int64_t size = BoundedBlockSize(stride, height);
  if (size > kBmpLargestBlock) return nullptr;
  // An empty image still gets a block of its own, so that null only ever means failure.
  unsigned char* rgb = static_cast<unsigned char*>(calloc(size > 0 ? size : 1, 1));
  if (rgb == nullptr) return nullptr;
  if (header.biCompression != BI_RGB || header.biBitCount != 24) return rgb;

  for (int64_t row = 0; row < height; ++row) {
    const unsigned char* from = bits + row * stride;
    unsigned char* to = rgb + row * stride;
    for (int64_t pixel = 0; pixel < width; ++pixel) {
      to[3 * pixel] = from[3 * pixel + 2];
      to[3 * pixel + 1] = from[3 * pixel + 1];
      to[3 * pixel + 2] = from[3 * pixel];
    }
  }
  return rgb;
}
