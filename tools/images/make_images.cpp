// Draws the show's pictures and writes them as 24-bit uncompressed bottom-up BMP files.
// Usage: make_images <output folder>
// Every picture is drawn before any is written: when a face the pictures letter in is missing,
// the program says which and writes none, so that the folder never holds pictures that differ
// from the show's.
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cards.h"
#include "face_check.h"
#include "images/bmp_file.h"
#include "images/bmp_layout.h"

namespace {

constexpr LONG kPixelsPerMetre = 2835;  // 72 dots per inch

struct Picture {
  const char* file;
  BITMAPINFO info;
  std::vector<unsigned char> pixels;
};

Picture PaintCard(const Card& card) {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, card.width, card.height);
  cairo_t* cr = cairo_create(surface);
  if (card.upsideDown) {
    cairo_translate(cr, card.width, card.height);
    cairo_rotate(cr, M_PI);
  }
  card.paint(cr, card.width, card.height);
  cairo_destroy(cr);
  cairo_surface_flush(surface);

  Picture picture{card.file, {}, {}};
  BITMAPINFOHEADER& header = picture.info.bmiHeader;
  header.biSize = sizeof(BITMAPINFOHEADER);
  header.biWidth = card.width;
  header.biHeight = card.height;
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biCompression = BI_RGB;
  header.biXPelsPerMeter = kPixelsPerMetre;
  header.biYPelsPerMeter = kPixelsPerMetre;
  const int64_t stride = BmpRowLength(header);
  header.biSizeImage = static_cast<DWORD>(stride * card.height);

  // Cairo's rows run top-down as native 32-bit xRGB words; the file wants bottom-up rows of
  // blue, green, red bytes.
  picture.pixels.assign(header.biSizeImage, 0);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int sourceStride = cairo_image_surface_get_stride(surface);
  for (int row = 0; row < card.height; ++row) {
    const uint32_t* from =
        reinterpret_cast<const uint32_t*>(data + (card.height - 1 - row) * sourceStride);
    unsigned char* to = picture.pixels.data() + row * stride;
    for (int x = 0; x < card.width; ++x) {
      to[3 * x] = from[x] & 0xFF;
      to[3 * x + 1] = (from[x] >> 8) & 0xFF;
      to[3 * x + 2] = (from[x] >> 16) & 0xFF;
    }
  }
  cairo_surface_destroy(surface);
  return picture;
}

bool WritePicture(const Picture& picture, const std::string& folder) {
  const std::string path = folder + "/" + picture.file;
  if (SaveBmp(path.c_str(), &picture.info, picture.pixels.data()) != 0) {
    fprintf(stderr, "make_images: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: make_images <output folder>\n");
    return 2;
  }
  std::vector<Picture> pictures;
  for (const Card& card : ShowCards()) pictures.push_back(PaintCard(card));
  for (const MissingFace& face : MissingFaces())
    fprintf(stderr,
            "make_images: the face \"%s\" is not installed (fontconfig gives %s); no picture "
            "written\n",
            face.asked.c_str(), face.given.c_str());
  if (!MissingFaces().empty()) return 1;
  for (const Picture& picture : pictures) {
    if (!WritePicture(picture, argv[1])) return 1;
  }
  return 0;
}
