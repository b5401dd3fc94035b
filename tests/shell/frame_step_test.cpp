// The frame step on the real demo window: the clock, the part sequence and the shutdown
// paint. The show's state is never reset, so the steps run in order in one test.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include "shell/demo_window.h"
#include "shell/frame_clock.h"
#include "shell/parts.h"
#include "shell/settings.h"
#include "shell/window_procedure.h"

namespace {

TEST(FrameStep, ClockPartSequenceAndShutdownPaint) {
  ASSERT_EQ(CreateDemoWindow("frame step", 800, 600, 16, false), 1);
  // The paint delivered while the window was created ran the first part at time 0.
  EXPECT_EQ(currentPart, 1);
  EXPECT_EQ(demoTime, 0u);
  EXPECT_EQ(introShade, 1);

  // While the clock is held every frame is at time 0.
  startTicks = GetTicks() - 5000;
  RunFrameStep();
  EXPECT_EQ(demoTime, 0u);

  clockHeld = 0;
  RunFrameStep();
  EXPECT_EQ(demoTime, nowTicks - startTicks);
  EXPECT_GE(demoTime, 5000u);

  // A start near the top of the tick range and a count that wrapped past zero since.
  startTicks = 0xFFFFFF00u;
  RunFrameStep();
  EXPECT_EQ(demoTime, static_cast<DWORD>(nowTicks + 0x100u));

  // The last part entered with the pulse rising runs 1742 frames; its last frame is still
  // presented and the next paint shuts the show down without drawing.
  currentPart = 6;
  bounceDown = 0;
  int frames = 0;
  while (currentPart == 6 && frames < 5000) {
    RunFrameStep();
    ++frames;
  }
  EXPECT_EQ(frames, 1742);
  EXPECT_EQ(currentPart, 7);
  ASSERT_NE(hWnd, nullptr);

  RunFrameStep();
  EXPECT_EQ(hWnd, nullptr);
  EXPECT_EQ(hDC, nullptr);
  EXPECT_EQ(hRC, nullptr);
  EXPECT_EQ(hPalette, nullptr);
  EXPECT_EQ(hInstance, nullptr);
  MSG message;
  EXPECT_EQ(GetMessageA(&message, nullptr, 0, 0), FALSE) << "no quit message";
  EXPECT_EQ(message.wParam, 0u);

  // A paint that still arrives finds the shutdown done and does nothing.
  RunFrameStep();
  EXPECT_EQ(currentPart, 7);
}

}  // namespace
