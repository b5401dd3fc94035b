// Logical palettes. The X visuals used for OpenGL here are true-colour, so a palette only
// keeps its entries; realising it maps nothing.
#include <vector>

#include "platform/gdi_object.h"
#include "platform/window_dc.h"

namespace {
struct PaletteObject : PlatformGdiObject {
  std::vector<PALETTEENTRY> entries;
};
}  // namespace

HPALETTE CreatePalette(const LOGPALETTE* palette) {
  if (!palette || palette->palVersion != 0x300) return nullptr;
  auto* made = new PaletteObject;
  made->entries.assign(palette->palPalEntry, palette->palPalEntry + palette->palNumEntries);
  return made;
}

HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL) {
  WindowDc* windowDc = AsWindowDc(dc);
  if (!windowDc || !palette) return nullptr;
  HPALETTE previous = windowDc->palette;
  windowDc->palette = palette;
  return previous;
}

UINT RealizePalette(HDC dc) {
  WindowDc* windowDc = AsWindowDc(dc);
  if (!windowDc || !windowDc->palette) return 0;
  auto* palette = dynamic_cast<PaletteObject*>(windowDc->palette);
  return palette ? static_cast<UINT>(palette->entries.size()) : 0;
}

BOOL UpdateColors(HDC dc) { return AsWindowDc(dc) ? TRUE : FALSE; }
