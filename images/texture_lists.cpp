/*
 * Loads each entry of kTextureImages in table order, compiles its pixels into a fresh display list
 * and stores the list id in the entry's global. A compiled list holds the wrap and filter settings
 * and its own copy of the image, so the converted pixels are freed at the end of each loop pass.
 */
#include "images/texture_lists.h"

#include <GL/gl.h>

#include "images/rgb_image.h"

int texTitle = 0;
int texLyrics1 = 0;
int texLyrics2 = 0;
int texLyrics3 = 0;
int texLyrics4 = 0;
int texLyrics5 = 0;
int texCredits1 = 0;
int texCredits2 = 0;
int texGreet1 = 0;
int texGreet2 = 0;
int texGreet3 = 0;
int texGreet4 = 0;
int texGreet5 = 0;
int texBcn01 = 0;

namespace {

// Pairs a file with the global that receives its list id.
struct TextureImage {
  const char* path;
  int* listId;
};

// Build order; the file names are case-sensitive on this file system.
const TextureImage kTextureImages[] = {
    {"Data/title.bmp", &texTitle},       {"Data/Lyrics1.bmp", &texLyrics1},
    {"Data/lyrics2.bmp", &texLyrics2},   {"Data/lyrics3.bmp", &texLyrics3},
    {"Data/lyrics4.bmp", &texLyrics4},   {"Data/lyrics5.bmp", &texLyrics5},
    {"Data/credits1.bmp", &texCredits1}, {"Data/credits2.bmp", &texCredits2},
    {"Data/greet1.bmp", &texGreet1},     {"Data/greet2.bmp", &texGreet2},
    {"Data/greet3.bmp", &texGreet3},     {"Data/greet4.bmp", &texGreet4},
    {"Data/greet5.bmp", &texGreet5},     {"Data/bcn01.bmp", &texBcn01},
};

void CompileTextureList(GLuint list, const BITMAPINFOHEADER& header, const unsigned char* rgb) {
  glNewList(list, GL_COMPILE);
  // Nearest minification without mipmaps lets the single level-0 image make the texture complete;
  // repeat wrapping tiles it beyond the 0 to 1 range.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  // Unpack state is never compiled into a list: it decides, now, how the copy is read.
  UsePlainUnpackState();
  glTexImage2D(GL_TEXTURE_2D, 0, 3, header.biWidth, header.biHeight, 0, GL_RGB, GL_UNSIGNED_BYTE,
               rgb);
  glEndList();
}

}  // namespace

void BuildTextureLists() {
  for (const TextureImage& image : kTextureImages) {
    const RgbImage rgbImage = LoadRgbImage(image.path);
    if (!rgbImage.rgb) return;
    const GLuint list = glGenLists(1);
    // glGenLists returns 0 when it cannot reserve a list.
    if (list == 0) return;
    *image.listId = static_cast<int>(list);
    CompileTextureList(list, rgbImage.header, rgbImage.rgb.get());
  }
}
