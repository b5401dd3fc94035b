// The records behind the printing layer's handles: the printer's device context with its
// FLTK print job, memory contexts, brushes and device-independent bitmaps.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi_object.h"
#include "platform/win32_print.h"

class Fl_Printer;

// Pages are addressed in device units of this resolution; FLTK draws in points.
constexpr int kPrinterDotsPerInch = 600;

struct PrinterDc : PlatformDc {
  // Takes over a printer whose job the print dialog has started.
  PrinterDc(std::unique_ptr<Fl_Printer> printer, int pageWidth, int pageHeight);
  // A job that was never ended is ended here, so that its output is closed.
  ~PrinterDc() override;

  std::unique_ptr<Fl_Printer> printer;
  int pageWidth;  // printable area in device units
  int pageHeight;
  bool jobOpen = true;
  bool documentStarted = false;
  bool pageOpen = false;
  int mapMode = MM_TEXT;
  std::string documentName;
  FILE* output = nullptr;  // where the job's PostScript goes, known once a page has started
};

// Pixels held top row first, three bytes (red, green, blue) per pixel, no row padding.
struct DibBitmap : PlatformGdiObject {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;
};

struct MemoryDc : PlatformDc {
  DibBitmap* selected = nullptr;
};

struct SolidBrush : PlatformGdiObject {
  explicit SolidBrush(COLORREF colour) : colour(colour) {}
  COLORREF colour;
};
