// A message box where no display can be opened: what it had to say reaches stderr. The layer
// opens its display once per process, so the case runs in a child that never had one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/win32.h"

namespace {

TEST(MessageBoxWithoutADisplay, WritesItsCaptionAndTextOnStderr) {
  EXPECT_EXIT(
      {
        unsetenv("DISPLAY");
        // The box's answer is the exit code: 0, as from a box that could not be made.
        _exit(MessageBoxA(nullptr, "Can't play the file", "Error", MB_OK | MB_ICONHAND));
      },
      testing::ExitedWithCode(0), "^morvants: Error: Can't play the file\n$");
}

}  // namespace
