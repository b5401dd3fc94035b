// Stands in for the program's error box in a test program: ShowError formats its report as
// the box does and hands the text to reportSink, which keeps it in `reports` unless a test
// sends it elsewhere. It defines ShowError, so one source file of a test program includes it.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "shell/show_error.h"

inline std::vector<std::string> reports;

inline std::function<void(const std::string& report)> reportSink = [](const std::string& report) {
  reports.push_back(report);
};

void ShowError(const char* format, ...) {
  char text[1024];  // the box's own bound
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  reportSink(text);
}
