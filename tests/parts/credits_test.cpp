// The credits part: two phases of text and pulsing cube, the bias that lifts the pulse,
// and the end on frame 2972.
#include <iterator>
#include <string>
#include <vector>

#include "part_harness.h"

namespace {

// Draws the credits part frame by frame from frame 1 to 2972. It checks the lists drawn, the
// result flag and the part's globals at set frames.
TEST(Credits, TwoPhasesOfTextAndPulsingCubeEndOnFrame2972) {
  RunFromLoad([] {
    PartHarness harness;
    // Frames 1 to 1715 draw phase1 and later frames draw phase2. Both phases draw the cube between
    // a texture and a text list.
    const std::vector<std::string> phase1 = {"texCredits2", "listCube", "listCreditsText1"};
    const std::vector<std::string> phase2 = {"texCredits1", "listCube", "listCreditsText2"};

    // State after each listed frame; -1 marks a factor not checked there.
    struct After {
      int frame;
      float textX1, textX2, bias, scale1, scale2;
    };
    // textX1 drops 3 a frame from 1400 until frame 1715 (1400 - 3 * 1715 = -3745) and then holds.
    // textX2 starts dropping from 1000 on frame 1716, reaching 997 on that frame and -2000 on
    // frame 2715. The bias switches to 1 on frame 315.
    const After checkpoints[] = {
        {1, 1397, 1000, 0, 0, 0},
        {314, 1400 - 3 * 314, 1000, 0, -1, 0},
        {315, 1400 - 3 * 315, 1000, 1, 0.0016f, 0},
        {316, 1400 - 3 * 316, 1000, 1, 0.9916f, 0},
        {1467, -3001, 1000, 1, -1, 0},
        {1714, -3742, 1000, 1, 0.0110f, 0},
        {1715, -3745, 1000, 1, 0.0096f, 0},
        {1716, -3745, 997, 1, 0.0096f, -1},
        {2715, -3745, -2000, 1, 0.0096f, -1},
        {2971, -3745, -2768, 1, 0.0096f, 0.0104f},
        {2972, -3745, -2771, 1, 0.0096f, 0.0090f},
    };
    size_t next = 0;
    // Only frame 2972 returns 1, which ends the part.
    for (int frame = 1; frame <= 2972; ++frame) {
      const DrawnFrame f = harness.Frame(PartCredits);
      EXPECT_EQ(f.result, frame == 2972 ? 1 : 0) << "frame " << frame;
      EXPECT_EQ(f.Names(), frame <= 1715 ? phase1 : phase2) << "frame " << frame;
      EXPECT_FALSE(f.texturing);
      if (frame == 1) {
        const ListCall& text = f.calls.back();
        EXPECT_EQ((std::vector<int>{text.r, text.g, text.b}), (std::vector<int>{10, 210, 50}));
      }
      if (frame == 314) {
        // creditsPhase grows by 0.01 a frame, reaching 3.14 at frame 314 and about 29.72 at the
        // end.
        EXPECT_NEAR(creditsPhase, 3.1399975f, 1e-6f);
      }
      if (frame == 315) {
        EXPECT_NEAR(creditsPhase, 3.1499975f, 1e-6f);
      }
      if (next < std::size(checkpoints) && checkpoints[next].frame == frame) {
        const After& a = checkpoints[next++];
        EXPECT_EQ(creditsTextX1, a.textX1) << "frame " << frame;
        EXPECT_EQ(creditsTextX2, a.textX2) << "frame " << frame;
        EXPECT_EQ(creditsBias, a.bias) << "frame " << frame;
        if (a.scale1 >= 0) {
          EXPECT_NEAR(creditsCubeScale1[0], a.scale1, 1e-4f) << "frame " << frame;
        }
        if (a.scale2 >= 0) {
          EXPECT_NEAR(creditsCubeScale2[0], a.scale2, 1e-4f) << "frame " << frame;
        }
      }
      // No cube scale factor may ever exceed 2.
      for (float factor : creditsCubeScale1) EXPECT_LE(factor, 2.0f);
      for (float factor : creditsCubeScale2) EXPECT_LE(factor, 2.0f);
    }
    EXPECT_EQ(next, std::size(checkpoints));
    EXPECT_NEAR(creditsPhase, 29.72f, 0.01f);
  });
}

}  // namespace
