// Prints one image block on one page, scaled to fit the printable area and centred, after
// the user has chosen a printer (or a PostScript file) in the print dialog.
#pragma once

#include <cstdint>

#include "platform/win32.h"
#include "platform/win32_bitmap.h"

// 1 when the dialog was confirmed and the page was sent; 0 when a block is null, the image
// has no width or height, the dialog was cancelled, or the job or its page failed.
int PrintBitmap(HWND owner, const BITMAPINFO* info, const unsigned char* bits);

// Where an image lands on a page of the given size, in device units.
struct PageFit {
  int x, y, width, height;
};
// Full page width unless the height would then overflow the page (strictly); then the
// full page height. Centred; every division truncates.
PageFit FitImageToPage(int64_t imageWidth, int64_t imageHeight, int pageWidth, int pageHeight);
