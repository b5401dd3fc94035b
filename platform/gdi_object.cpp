#include "platform/gdi_object.h"

#include "platform/window_dc.h"
#include "platform/window_record.h"

BOOL DeleteObject(HGDIOBJ object) {
  if (!object) return FALSE;
  // A palette still selected into a window's context is forgotten there first.
  for (HWND window : LiveWindows())
    if (window->dc && window->dc->palette == object) window->dc->palette = nullptr;
  delete object;
  return TRUE;
}
