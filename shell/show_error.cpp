#include "shell/show_error.h"

#include <cstdarg>
#include <cstdio>

#include "platform/win32.h"

void ShowError(const char* format, ...) {
  if (!format) return;
  // Bounded: a report longer than the buffer is cut, never written past it.
  char text[1024];
  va_list arguments;
  va_start(arguments, format);
  vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  MessageBeep(MB_ICONEXCLAMATION);
  MessageBoxA(nullptr, text, "Error", MB_OK | MB_ICONEXCLAMATION);
}
