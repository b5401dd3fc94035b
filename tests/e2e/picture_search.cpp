/*
 * Finds one screenshot inside another, and saves screenshots as PNG files for failure messages.
 * ContainsPicture slides the smaller picture over every position in the larger one and tolerates a
 * share of differing pixels. KeptPictureNote names a file after the running GoogleTest test,
 * writes it with cairo through WritePng, and returns text to append to a message.
 */
#include "picture_search.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>

bool ContainsPicture(const Screenshot& whole, const Screenshot& part) {
  // A twentieth of the part's pixels may differ: an 800×600 part allows 24000 misses. A part
  // larger than the whole has no position to try, so the result is false.
  const int allowedMisses = part.width * part.height / 20;
  for (int top = 0; top + part.height <= whole.height; ++top)
    for (int left = 0; left + part.width <= whole.width; ++left) {
      // The corner is the window's own background, which nothing draws over.
      if (whole.at(left, top) != part.at(0, 0)) continue;
      int misses = 0;
      // Counting stops once the misses pass the allowance, so a wrong position is given up early.
      for (int y = 0; y < part.height && misses <= allowedMisses; ++y)
        for (int x = 0; x < part.width && misses <= allowedMisses; ++x)
          misses += whole.at(left + x, top + y) != part.at(x, y);
      if (misses <= allowedMisses) return true;
    }
  return false;
}

namespace {

// The picture as a PNG file; false when it cannot be written.
bool WritePng(const Screenshot& picture, const std::string& file) {
  cairo_surface_t* image =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, picture.width, picture.height);
  // Cairo needs a flush before its pixels are written directly, and a mark_dirty after.
  cairo_surface_flush(image);
  unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      const Rgb pixel = picture.at(x, y);
      // Cairo's RGB24 pixel is a native-endian 32-bit word 0x00RRGGBB, so the word is copied
      // whole; rows lie stride bytes apart, which need not be width × 4.
      const uint32_t value = static_cast<uint32_t>(pixel.r) << 16 | pixel.g << 8 | pixel.b;
      std::memcpy(data + static_cast<size_t>(y) * stride + x * 4, &value, 4);
    }
  cairo_surface_mark_dirty(image);
  const bool written = cairo_surface_write_to_png(image, file.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(image);
  return written;
}

}  // namespace

std::string KeptPictureNote(const Screenshot& picture, const std::string& label) {
  if (picture.rgb.empty()) return "; no picture of the " + label + " could be taken";
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "." + test->name() + "-" + label;
  // Parameterized tests' names hold '/', which would otherwise start a folder; each one becomes
  // '-'.
  std::replace(name.begin(), name.end(), '/', '-');
  const std::filesystem::path file =
      std::filesystem::path(MORVANTS_FAILURE_PICTURES) / (name + ".png");
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (!WritePng(picture, file.string()))
    return "; the picture of the " + label + " could not be kept";
  return "; the " + label + " then: " + file.string();
}
