/*
 * Prints one bitmap block on a single page chosen through the print dialog. FitImageToPage keeps
 * the image's proportions while filling the page's width or height. PrintBitmap stretches the
 * block onto the printer from a memory device context. Every GDI object it creates is released and
 * the cursor restored, whether or not the job succeeded.
 */
#include "images/print_bitmap.h"

#include <cstdlib>

#include "platform/win32_print.h"

// Sizes are widened to 64 bits before multiplying. Example: a 640 by 480 image on a 4800 by 6000
// page gets height 3600, so it lands at (0, 1200); a 480 by 640 image would need height 6400, so
// it gets 4500 by 6000 at (150, 0).
PageFit FitImageToPage(int64_t imageWidth, int64_t imageHeight, int pageWidth, int pageHeight) {
  int64_t width = pageWidth;
  int64_t height = width * imageHeight / imageWidth;
  if (height > pageHeight) {
    height = pageHeight;
    width = height * imageWidth / imageHeight;
  }
  return {static_cast<int>((pageWidth - width) / 2), static_cast<int>((pageHeight - height) / 2),
          static_cast<int>(width), static_cast<int>(height)};
}

int PrintBitmap(HWND owner, const BITMAPINFO* info, const unsigned char* bits) {
  if (info == nullptr || bits == nullptr) return 0;
  const BITMAPINFOHEADER& header = info->bmiHeader;
  // A top-down image has the same size as its bottom-up twin; its rows keep their order.
  const int64_t width = header.biWidth;
  const int64_t height = std::llabs(int64_t{header.biHeight});
  if (width <= 0 || height == 0) return 0;

  PRINTDLGA settings{};
  settings.lStructSize = sizeof settings;
  settings.hwndOwner = owner;
  settings.Flags = PD_RETURNDC;
  if (!PrintDlgA(&settings)) return 0;
  const HCURSOR keptCursor = SetCursor(LoadCursorA(nullptr, IDC_WAIT));

  const HDC printer = settings.hDC;
  // MM_TEXT makes one logical unit one device pixel, which matches the HORZRES and VERTRES sizes
  // used for the fit.
  SetMapMode(printer, MM_TEXT);
  DOCINFOA document{};
  document.cbSize = sizeof document;
  document.lpszDocName = "OpenGL Image";
  const bool documentStarted = StartDocA(printer, &document) > 0;
  const bool pageStarted = documentStarted && StartPage(printer) > 0;

  const int pageWidth = GetDeviceCaps(printer, HORZRES);
  const int pageHeight = GetDeviceCaps(printer, VERTRES);
  const HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
  const RECT page = {0, 0, pageWidth, pageHeight};
  FillRect(printer, &page, white);

  const HDC memory = CreateCompatibleDC(printer);
  const HBITMAP bitmap = CreateDIBitmap(memory, &header, CBM_INIT, bits, info, DIB_RGB_COLORS);
  const HGDIOBJ keptBitmap = SelectObject(memory, bitmap);
  const PageFit fit = FitImageToPage(width, height, pageWidth, pageHeight);
  StretchBlt(printer, fit.x, fit.y, fit.width, fit.height, memory, 0, 0, static_cast<int>(width),
             static_cast<int>(height), SRCCOPY);

  const bool pageSent = pageStarted && EndPage(printer) > 0;
  const bool documentEnded = documentStarted && EndDoc(printer) > 0;
  DeleteDC(printer);
  SelectObject(memory, keptBitmap);
  DeleteObject(bitmap);
  DeleteObject(white);
  DeleteDC(memory);
  SetCursor(keptCursor);
  return pageSent && documentEnded ? 1 : 0;
}
