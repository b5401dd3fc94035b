// The outro: the closing cube pulses six times, or five when the intro left its bounce
// falling, and then shrinks away.
#include <string>
#include <vector>

#include "part_harness.h"

namespace {

TEST(Outro, PulsesDependOnTheBounceLeftByTheIntro) {
  struct Case {
    int entering;
    std::vector<int> pulseFrames;
    int lastFrame;
  };
  // Counted pulses fall 182 frames apart from 332. Entering with the bounce falling also counts
  // one on frame 1. In both cases the part ends 500 frames after the last pulse (1242 + 500 =
  // 1742, 1060 + 500 = 1560).
  const Case cases[] = {
      {0, {332, 514, 696, 878, 1060, 1242}, 1742},
      {1, {1, 332, 514, 696, 878, 1060}, 1560},
  };
  for (const Case& c : cases) {
    RunFromLoad([&c] {
      PartHarness harness;
      bounceDown = c.entering;
      std::vector<int> pulseFrames;
      float largest = 0, drawnLast = 0;
      for (int frame = 1; frame <= c.lastFrame; ++frame) {
        // Read before the frame, so a change marks the frame that counted a pulse.
        const int pulsesBefore = outroPulses;
        // This is the scale before the call, which is the one this frame draws with; after the
        // loop it is that of the last frame.
        drawnLast = outroScale[0];
        const DrawnFrame f = harness.Frame(PartOutro);
        EXPECT_EQ(f.result, frame == c.lastFrame ? 1 : 0) << "frame " << frame;
        EXPECT_EQ(f.Names(), (std::vector<std::string>{"texBcn01", "listCube"}));
        EXPECT_TRUE(f.texturing);
        if (frame == 1) {
          const ListCall& cube = f.calls.back();
          EXPECT_EQ((std::vector<int>{cube.r, cube.g, cube.b}), (std::vector<int>{100, 210, 150}));
        }
        if (outroPulses != pulsesBefore) pulseFrames.push_back(frame);
        EXPECT_EQ(outroScale[1], outroScale[0]);
        EXPECT_EQ(outroScale[2], outroScale[0]);
        if (outroScale[0] > largest) largest = outroScale[0];
      }
      EXPECT_EQ(pulseFrames, c.pulseFrames) << "entering with bounceDown " << c.entering;
      // The last frame draws at about 0.0049 and leaves the scale about 0.005 lower, just below
      // zero.
      EXPECT_NEAR(drawnLast, 0.0049f, 1e-4f);
      EXPECT_NEAR(outroScale[0], -0.0001f, 1e-4f);
      EXPECT_LT(outroScale[0], 0.0f);
      EXPECT_LE(largest, 3.11f);
    });
  }
}

}  // namespace
