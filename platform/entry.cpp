// The start-up of a windowed program: the command-line tail and a show code are handed to
// WinMain, and its result becomes the process exit code. A termination signal ends the program
// through its windows' close requests instead.
#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/termination_signals.h"
#include "platform/win32.h"
#include "platform/x_display.h"

namespace {

// A program started with its standard descriptors closed would hand their numbers to the first
// files, pipes and sockets it opens, and whatever a library then prints on stderr would land in
// one of them. They are opened on /dev/null before anything else is.
void OpenClosedStandardDescriptors() {
  for (int standard = 0; standard < 3; ++standard)
    if (fcntl(standard, F_GETFD) < 0 && errno == EBADF && open("/dev/null", O_RDWR) != standard)
      return;
}

// Every report the program makes is a message box, and none can be shown without a display,
// so this one failure is told on the terminal and ends the process as a failure.
bool ReportMissingDisplay() {
  if (PlatformDisplay()) return false;
  const std::string name = XDisplayName(nullptr);
  const std::string tried =
      name.empty() ? "an X display: DISPLAY is not set" : "the X display \"" + name + "\"";
  std::fprintf(stderr, "morvants: cannot open %s; start the show from a desktop session\n",
               tried.c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  OpenClosedStandardDescriptors();
  if (ReportMissingDisplay()) return EXIT_FAILURE;
  CloseWindowsOnTerminationSignals();
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandLine += ' ';
    commandLine += argv[i];
  }
  int result = WinMain(GetModuleHandleA(nullptr), nullptr, commandLine.data(), SW_SHOWDEFAULT);
  ExitUnlessSignalled(result);
}
