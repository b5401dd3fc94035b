#include "picture_search.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

Screenshot ReadPng(const std::string& file) {
  Screenshot shot;
  cairo_surface_t* image = cairo_image_surface_create_from_png(file.c_str());
  if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS &&
      (cairo_image_surface_get_format(image) == CAIRO_FORMAT_RGB24 ||
       cairo_image_surface_get_format(image) == CAIRO_FORMAT_ARGB32)) {
    shot = Screenshot(cairo_image_surface_get_width(image), cairo_image_surface_get_height(image));
    const int stride = cairo_image_surface_get_stride(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    for (int y = 0; y < shot.height; ++y)
      for (int x = 0; x < shot.width; ++x) {
        uint32_t pixel;
        std::memcpy(&pixel, data + static_cast<size_t>(y) * stride + x * 4, 4);
        shot.set(x, y, pixel);
      }
  }
  cairo_surface_destroy(image);
  return shot;
}

bool ContainsPicture(const Screenshot& whole, const WindowInfo& window, const Screenshot& part) {
  const int allowedMisses = part.width * part.height / 20;
  const int right = std::min(whole.width, window.x + window.width),
            bottom = std::min(whole.height, window.y + window.height);
  for (int top = std::max(0, window.y); top + part.height <= bottom; ++top)
    for (int left = std::max(0, window.x); left + part.width <= right; ++left) {
      // The corner is the window's own background, which nothing draws over.
      if (whole.at(left, top) != part.at(0, 0)) continue;
      int misses = 0;
      for (int y = 0; y < part.height && misses <= allowedMisses; ++y)
        for (int x = 0; x < part.width && misses <= allowedMisses; ++x)
          misses += whole.at(left + x, top + y) != part.at(x, y);
      if (misses <= allowedMisses) return true;
    }
  return false;
}
