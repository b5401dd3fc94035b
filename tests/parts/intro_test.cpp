// The intro on the demo clock: pieces on their time marks, the tilt and rise, the end, and
// the per-frame colour pulse whose direction the outro inherits.
#include <string>
#include <vector>

#include "part_harness.h"

namespace {

const std::string c1 = "listIntroCorner1", c2 = "listIntroCorner2", c3 = "listIntroCorner3",
                  c4 = "listIntroCorner4", core = "listIntroCore";

TEST(Intro, PiecesAppearOnTheirMarksAndThePictureTiltsRisesAndLeaves) {
  RunFromLoad([] {
    PartHarness harness;
    glEnable(GL_TEXTURE_2D);  // as set-up leaves it
    struct Mark {
      DWORD t;
      std::vector<std::string> drawn;
    };
    const Mark marks[] = {
        {0, {c1}},
        {3500, {c1}},
        {3501, {c1, c2}},
        {3600, {c1}},
        {3800, {c1}},
        {3801, {c1, c2}},
        {7299, {c1, c2}},
        {7300, {c1, c2, c3}},
        {10600, {c1, c2, c3}},
        {10601, {c1, c2, c3, c4}},
        {10700, {c1, c2, c3}},
        {10900, {c1, c2, c3}},
        {10901, {c1, c2, c3, c4}},
        {13299, {c1, c2, c3, c4}},
        {13300, {c1, c2, c3, c4, core}},
    };
    for (const Mark& mark : marks) {
      const DrawnFrame frame = harness.Frame(PartIntro, mark.t);
      EXPECT_EQ(frame.Names(), mark.drawn) << "t = " << mark.t;
      EXPECT_EQ(frame.result, 0);
      EXPECT_TRUE(frame.texturing) << "the intro leaves texturing as set-up left it";
      if (mark.t == 13300) {
        const ListCall& grey = frame.calls.back();
        EXPECT_EQ((std::vector<int>{grey.r, grey.g, grey.b}), (std::vector<int>{212, 212, 212}));
      }
    }

    struct Tilt {
      DWORD t;
      float spin, rise;
      int result;
    };
    const Tilt tilts[] = {
        {16000, 0.0f, 0.0f, 0},     {18599, 89.965385f, 0.0f, 0},   {18600, 90.0f, 0.0f, 0},
        {18700, 90.0f, 7.8125f, 0}, {24871, 90.0f, 489.921875f, 0}, {24872, 90.0f, 490.0f, 1},
    };
    for (const Tilt& tilt : tilts) {
      const DrawnFrame frame = harness.Frame(PartIntro, tilt.t);
      EXPECT_FLOAT_EQ(spinAngle, tilt.spin) << "t = " << tilt.t;
      EXPECT_EQ(introRise, tilt.rise) << "t = " << tilt.t;
      EXPECT_EQ(frame.result, tilt.result) << "t = " << tilt.t;
    }
  });
}

// A first frame past 16 s after a stall takes the formula's angle, keeps it and starts
// the rise on that same frame.
TEST(Intro, ALateFirstTiltFrameKeepsItsOvershoot) {
  struct Case {
    DWORD first;
    float spin;
  };
  for (const Case& c : {Case{20000, 138.46154f}, Case{18616, 90.553848f}}) {
    RunFromLoad([c] {
      PartHarness harness;
      harness.Frame(PartIntro, c.first);
      EXPECT_FLOAT_EQ(spinAngle, c.spin);
      EXPECT_FLOAT_EQ(introRise, (c.first - 18600) / 6400.0f * 500);
      harness.Frame(PartIntro, c.first + 1000);
      EXPECT_FLOAT_EQ(spinAngle, c.spin) << "the angle is not recomputed";
      EXPECT_FLOAT_EQ(introRise, (c.first + 1000 - 18600) / 6400.0f * 500);
    });
  }
}

TEST(Intro, TheBarsPulseBetweenTenAndTwoHundredNineteen) {
  RunFromLoad([] {
    PartHarness harness;
    // Green climbs from 0 by one a frame, shows 219 twice, falls to 10 shown once and
    // climbs again: 10 to 219 in 210 frames, 219 down to 11 in 209.
    std::vector<int> expected;
    for (int g = 0; g <= 219; ++g) expected.push_back(g);
    for (int g = 219; g >= 10; --g) expected.push_back(g);
    for (int g = 11; g <= 219; ++g) expected.push_back(g);
    for (int g = 219; g >= 10; --g) expected.push_back(g);
    std::vector<int> drawn, bounceAfter;
    for (size_t frame = 0; frame < expected.size(); ++frame) {
      const ListCall bar = harness.Frame(PartIntro, 1000).calls.front();
      EXPECT_EQ(bar.r, 255 - bar.g);
      EXPECT_EQ(bar.b, 7);
      drawn.push_back(bar.g);
      bounceAfter.push_back(bounceDown);
    }
    EXPECT_EQ(drawn, expected);
    // bounceDown, which the outro starts from, is 1 exactly while the counter falls.
    struct Left {
      size_t frame;
      int bounceDown;
    };
    for (const Left& left : {Left{219, 0}, Left{220, 1}, Left{428, 1}, Left{429, 0}, Left{638, 0},
                             Left{639, 1}, Left{847, 1}, Left{848, 0}}) {
      EXPECT_EQ(bounceAfter[left.frame - 1], left.bounceDown) << "after frame " << left.frame;
    }
  });
}

}  // namespace
