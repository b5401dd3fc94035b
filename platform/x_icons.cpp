/*
 * Builds a 32 by 32 stop-sign image once and sets it as a window's _NET_WM_ICON property: width,
 * height, then rows of ARGB pixels, each held in an unsigned long as Xlib takes format-32 data.
 */
#include "platform/x_icons.h"

#include <X11/Xatom.h>

#include <cmath>
#include <vector>

#include "platform/x_display.h"

namespace {

constexpr int kIconSize = 32;

// ARGB pixels of the icon, drawn from its geometry so no image file is needed.
std::vector<unsigned long> StopSignPixels() {
  std::vector<unsigned long> pixels;
  pixels.reserve(2 + kIconSize * kIconSize);
  pixels.push_back(kIconSize);
  pixels.push_back(kIconSize);
  // centre is 15.5, between pixels 15 and 16; radius 15 leaves a one-pixel margin.
  const double centre = (kIconSize - 1) / 2.0, radius = kIconSize / 2.0 - 1;
  for (int y = 0; y < kIconSize; ++y) {
    for (int x = 0; x < kIconSize; ++x) {
      double dx = x - centre, dy = y - centre;
      bool inDisc = std::sqrt(dx * dx + dy * dy) <= radius;
      // Diagonal pixels within 7.5 of the centre: x=20, y=11 gives dx=4.5, dy=-4.5, so it is on
      // the cross.
      bool onCross = std::fabs(std::fabs(dx) - std::fabs(dy)) < 2.2 && std::fabs(dx) < radius * 0.5;
      unsigned long pixel = 0;  // transparent
      if (inDisc) pixel = onCross ? 0xFFFFFFFFul : 0xFFD01010ul;
      pixels.push_back(pixel);
    }
  }
  return pixels;
}

}  // namespace

void SetStopSignIcon(::Window xWindow) {
  static const std::vector<unsigned long> pixels = StopSignPixels();
  Display* display = PlatformDisplay();
  XChangeProperty(display, xWindow, XInternAtom(display, "_NET_WM_ICON", False), XA_CARDINAL, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(pixels.data()),
                  static_cast<int>(pixels.size()));
}
