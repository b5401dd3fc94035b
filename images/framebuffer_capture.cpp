/*
 * Reads the current GL viewport into a bottom-up, 24-bit BMP info block and pixel block, shaped
 * like what LoadBmp returns. Both blocks come from calloc and the caller releases them with free.
 * The size is bounded before anything is allocated. On failure it returns null with *info null.
 */
#include "images/framebuffer_capture.h"

#include <GL/gl.h>

#include <cstdlib>

#include "images/bmp_layout.h"

namespace {

constexpr LONG kPixelsPerMetre = 2952;  // 75 dots per inch

}  // namespace

unsigned char* GrabFramebuffer(BITMAPINFO** info) {
  if (info == nullptr) return nullptr;
  *info = nullptr;
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  const int64_t width = viewport[2];
  const int64_t height = viewport[3];
  const int64_t stride = Rgb24Stride(width);
  const int64_t imageSize = BoundedBlockSize(stride, height);
  if (imageSize < 0 || imageSize > kBmpLargestBlock) return nullptr;

  // Room for the whole structure, though only its 40-byte header is filled: a 24-bit capture has
  // no colour table.
  BITMAPINFO* header = static_cast<BITMAPINFO*>(calloc(1, sizeof(BITMAPINFO)));
  if (header == nullptr) return nullptr;
  // An empty viewport still gets a one-byte block, so null always means failure.
  unsigned char* pixels = static_cast<unsigned char*>(calloc(imageSize > 0 ? imageSize : 1, 1));
  if (pixels == nullptr) {
    free(header);
    return nullptr;
  }

  glFinish();
  // Alignment 4 matches the stride's rounding, so each GL row lands at row * stride: width 5 gives
  // 15 bytes padded to 16. The other pack settings are reset in case other code changed them.
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  glPixelStorei(GL_PACK_SKIP_ROWS, 0);
  glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
  glReadPixels(0, 0, static_cast<GLsizei>(width), static_cast<GLsizei>(height), GL_RGB,
               GL_UNSIGNED_BYTE, pixels);
  // GL_RGB puts red first, while BMP stores blue first. The padding bytes keep calloc's zeros.
  for (int64_t row = 0; row < height; ++row) {
    unsigned char* pixel = pixels + row * stride;
    for (int64_t column = 0; column < width; ++column, pixel += 3) {
      const unsigned char red = pixel[0];
      pixel[0] = pixel[2];
      pixel[2] = red;
    }
  }

  BITMAPINFOHEADER& fields = header->bmiHeader;
  fields.biSize = sizeof(BITMAPINFOHEADER);
  fields.biWidth = static_cast<LONG>(width);
  // The height stays positive because glReadPixels starts at the bottom row, which is BMP's
  // bottom-up order.
  fields.biHeight = static_cast<LONG>(height);
  fields.biPlanes = 1;
  fields.biBitCount = 24;
  fields.biCompression = BI_RGB;
  fields.biSizeImage = static_cast<DWORD>(imageSize);
  fields.biXPelsPerMeter = kPixelsPerMetre;
  fields.biYPelsPerMeter = kPixelsPerMetre;
  fields.biClrUsed = 0;
  fields.biClrImportant = 0;
  *info = header;
  return pixels;
}
