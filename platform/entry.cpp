// The start-up of a windowed program: the command-line tail and a show code are handed to
// WinMain, and its result becomes the process exit code.
#include <cstdlib>
#include <string>

#include "platform/win32.h"

int main(int argc, char** argv) {
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandLine += ' ';
    commandLine += argv[i];
  }
  int result = WinMain(GetModuleHandleA(nullptr), nullptr, commandLine.data(), SW_SHOWDEFAULT);
  std::exit(result);
}
