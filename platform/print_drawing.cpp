/*
 * Draws onto an open printer page. FillRect paints with a solid brush, and StretchBlt copies a DIB
 * selected into a MemoryDc through FLTK's PostScript driver, scaled to the destination rectangle.
 * CreateCompatibleDC makes memory contexts only for a printer or null context, and SelectObject
 * swaps the bitmap they hold. The drawing calls fail unless the destination is a PrinterDc between
 * StartPage and EndPage.
 */
#include <FL/Fl_PostScript.H>
#include <FL/Fl_Printer.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/fl_draw.H>

#include <algorithm>

#include "platform/print_records.h"

namespace {

// Drawing reaches the paper only between StartPage and EndPage, while FLTK's page is the
// current drawing surface.
PrinterDc* OpenPage(HDC dc) {
  PrinterDc* printer = dynamic_cast<PrinterDc*>(dc);
  return printer != nullptr && printer->pageOpen ? printer : nullptr;
}

}  // namespace

HBRUSH CreateSolidBrush(COLORREF colour) { return new SolidBrush(colour); }

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
  const SolidBrush* solid = dynamic_cast<SolidBrush*>(brush);
  if (OpenPage(dc) == nullptr || rect == nullptr || solid == nullptr) return 0;
  // COLORREF holds red in the low byte, then green, then blue, so 0x0000FF gives pure red.
  fl_color(solid->colour & 0xFF, (solid->colour >> 8) & 0xFF, (solid->colour >> 16) & 0xFF);
  // Right and bottom are exclusive edges, so {0,0,10,5} fills 10 by 5 device units.
  fl_rectf(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
  return 1;
}

HDC CreateCompatibleDC(HDC dc) {
  // A null context gives a memory context too; any context other than a printer is refused.
  if (dc != nullptr && dynamic_cast<PrinterDc*>(dc) == nullptr) return nullptr;
  return new MemoryDc;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  MemoryDc* memory = dynamic_cast<MemoryDc*>(dc);
  DibBitmap* bitmap = dynamic_cast<DibBitmap*>(object);
  // Putting back what a selection replaced may put back "no bitmap".
  if (memory == nullptr || (object != nullptr && bitmap == nullptr)) return nullptr;
  DibBitmap* previous = memory->selected;
  // The replaced bitmap is returned so that the caller can select it back, including a null one.
  memory->selected = bitmap;
  return previous;
}

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight, DWORD rasterOperation) {
  const MemoryDc* memory = dynamic_cast<MemoryDc*>(source);
  if (OpenPage(dest) == nullptr || memory == nullptr || memory->selected == nullptr ||
      rasterOperation != SRCCOPY || width <= 0 || height <= 0) {
    return FALSE;
  }
  const DibBitmap& bitmap = *memory->selected;
  // Only the part of the source rectangle that lies on the bitmap is copied.
  const int left = std::max(sourceX, 0), top = std::max(sourceY, 0);
  // Adding 0LL does the sum in 64 bits, so a large origin plus width cannot overflow int. For a
  // 100x50 bitmap and source (-10,40,30,30), the copied part spans columns 0–20 and rows 40–50.
  const int right = std::min<long long>(bitmap.width, 0LL + sourceX + sourceWidth);
  const int bottom = std::min<long long>(bitmap.height, 0LL + sourceY + sourceHeight);
  if (right <= left || bottom <= top) return FALSE;
  auto* postscript = dynamic_cast<Fl_PostScript_Graphics_Driver*>(fl_graphics_driver);
  if (postscript == nullptr) return FALSE;
  const int rowBytes = bitmap.width * 3;
  // The image points into the bitmap's own pixels at (left, top), with the full row length as
  // stride, so the sub-rectangle is read in place without a copy.
  Fl_RGB_Image image(bitmap.rgb.data() + top * rowBytes + left * 3, right - left, bottom - top, 3,
                     rowBytes);
  // The clipped part is stretched over the whole destination rectangle, in the page's scaled
  // device units.
  postscript->draw_scaled(&image, x, y, width, height);
  return TRUE;
}
