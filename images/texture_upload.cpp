#include "images/texture_upload.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdlib>

#include "images/bmp_layout.h"
#include "images/rgb_image.h"

namespace {

// Each uploader returns whether OpenGL (or GLU) took the image.
struct TextureFamily {
  bool (*upload1D)(GLsizei length, const unsigned char* texels);
  bool (*upload2D)(GLsizei width, GLsizei height, const unsigned char* texels);
  GLint minFilter;
};

// Errors left by earlier calls must not be blamed on this upload; a context that keeps
// reporting errors without end is not waited for.
void ClearGlErrors() {
  for (int i = 0; i < 64 && glGetError() != GL_NO_ERROR; ++i) {
  }
}

bool TookImage(GLint gluResult) { return gluResult == 0 && glGetError() == GL_NO_ERROR; }

const TextureFamily kPlainTexture = {
    [](GLsizei length, const unsigned char* texels) {
      glTexImage1D(GL_TEXTURE_1D, 0, 3, length, 0, GL_RGB, GL_UNSIGNED_BYTE, texels);
      return TookImage(0);
    },
    [](GLsizei width, GLsizei height, const unsigned char* texels) {
      glTexImage2D(GL_TEXTURE_2D, 0, 3, width, height, 0, GL_RGB, GL_UNSIGNED_BYTE, texels);
      return TookImage(0);
    },
    GL_NEAREST,
};

const TextureFamily kMipmappedTexture = {
    [](GLsizei length, const unsigned char* texels) {
      return TookImage(
          gluBuild1DMipmaps(GL_TEXTURE_1D, 3, length, GL_RGB, GL_UNSIGNED_BYTE, texels));
    },
    [](GLsizei width, GLsizei height, const unsigned char* texels) {
      return TookImage(
          gluBuild2DMipmaps(GL_TEXTURE_2D, 3, width, height, GL_RGB, GL_UNSIGNED_BYTE, texels));
    },
    GL_NEAREST_MIPMAP_NEAREST,
};

// A one-pixel-wide image holds one texel per padded 4-byte row; a 1D image wants them
// back to back.
unsigned char* PackColumn(const unsigned char* rgb, int64_t height) {
  unsigned char* texels = static_cast<unsigned char*>(malloc(height * 3));
  if (texels == nullptr) return nullptr;
  const int64_t stride = Rgb24Stride(1);
  for (int64_t row = 0; row < height; ++row) {
    for (int byte = 0; byte < 3; ++byte) texels[row * 3 + byte] = rgb[row * stride + byte];
  }
  return texels;
}

// Uploads to the target the image's shape selects and returns it, or 0 when refused.
GLenum Upload(const TextureFamily& family, const BITMAPINFOHEADER& header,
              const unsigned char* rgb) {
  const GLsizei width = header.biWidth;
  const GLsizei height = header.biHeight;
  if (height == 1) return family.upload1D(width, rgb) ? GL_TEXTURE_1D : 0;
  if (width == 1) {
    unsigned char* column = PackColumn(rgb, height);
    const bool took = column != nullptr && family.upload1D(height, column);
    free(column);
    return took ? GL_TEXTURE_1D : 0;
  }
  return family.upload2D(width, height, rgb) ? GL_TEXTURE_2D : 0;
}

int LoadFamilyTexture(const TextureFamily& family, const char* path) {
  const RgbImage image = LoadRgbImage(path);
  if (!image.rgb) return -1;
  UsePlainUnpackState();
  ClearGlErrors();
  const GLenum target = Upload(family, image.header, image.rgb.get());
  if (target == 0) return -1;
  glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(target, GL_TEXTURE_MIN_FILTER, family.minFilter);
  return 0;
}

}  // namespace

int LoadTexture(const char* path) { return LoadFamilyTexture(kPlainTexture, path); }

int LoadMipmappedTexture(const char* path) { return LoadFamilyTexture(kMipmappedTexture, path); }
