// The scroller: the text on the clock, the tube's twist per frame, the backdrop's four
// turns from the intro's leftover tilt, and the shrink that ends the part.
#include <string>
#include <vector>

#include "part_harness.h"

namespace {

const std::vector<std::string> kText = {"listScrollText1", "listScrollTube"};
// The backdrop's image and list follow the text's two lists in the same frame.
const std::vector<std::string> kTextAndBackdrop = {"listScrollText1", "listScrollTube", "texTitle",
                                                   "listBackdrop"};

TEST(Scroller, TextFollowsTheClockAndTheTubeTwistsPerFrame) {
  RunFromLoad([] {
    PartHarness harness;
    spinAngle = 90.0f;
    // This first frame counts as frame 1 of the twist checked below.
    const DrawnFrame first = harness.Frame(PartScroller, 24872);
    EXPECT_EQ(first.Names(), kText) << "no backdrop on the first frame";
    EXPECT_FALSE(first.texturing);
    // The three checked times lie on one line, 200 at 25 s and falling 800 every 7 s. So 24872
    // gives 200 + 128 × 800 / 7000 = 214.62857, 32000 gives −600 and 39000 gives −1400.
    EXPECT_FLOAT_EQ(scrollX, 214.62857f) << "a time before 25 s puts the text right of 200";

    struct Twist {
      int frame;
      float angle;
    };
    // The pairs mark where the step changes: 0.5 a frame to 59 (59 × 0.5 = 29.5), 4.5 to 85, 0.5
    // to 163, 4.5 to 200, then 0 rather than 360.5 at 201. The clock moves only 1 ms a frame here.
    const Twist twists[] = {{59, 29.5f},   {60, 34.0f},   {85, 146.5f},  {86, 151.0f},
                            {163, 189.5f}, {164, 194.0f}, {200, 356.0f}, {201, 0.0f}};
    int frame = 1;
    for (const Twist& twist : twists) {
      while (frame < twist.frame) {
        ++frame;
        EXPECT_EQ(harness.Frame(PartScroller, 25000 + frame).Names(), kText);
      }
      EXPECT_EQ(scrollTwistAngle, twist.angle) << "after frame " << twist.frame;
    }

    struct Position {
      DWORD t;
      float x;
    };
    for (const Position& p : {Position{32000, -600.0f}, Position{39000, -1400.0f}}) {
      EXPECT_EQ(harness.Frame(PartScroller, p.t).Names(), kText);
      EXPECT_EQ(scrollX, p.x) << "t = " << p.t;
    }
    const DrawnFrame next = harness.Frame(PartScroller, 39016);
    EXPECT_EQ(next.Names(), kTextAndBackdrop) << "the backdrop comes on the frame after 39 s";
    EXPECT_TRUE(next.texturing);
  });
}

// Counting backdrop frames from 1: the frames whose wrap completes a turn, then 250
// shrinking frames, the last of which ends the part.
TEST(Scroller, BackdropTurnsFourTimesFromTheIntrosTiltThenShrinks) {
  struct Case {
    float entering;
    int firstTurn;
  };
  // The backdrop turns one degree a frame and wraps on reaching 360. From 90 that takes 270
  // frames, from 90.99 still 270, from 91 only 269 and from 359 one. Each later turn takes 360.
  const Case cases[] = {{90.0f, 270}, {90.553848f, 270}, {90.99f, 270}, {91.0f, 269}, {359.0f, 1}};
  for (const Case& c : cases) {
    RunFromLoad([c] {
      PartHarness harness;
      spinAngle = c.entering;
      // At 39 s itself no backdrop is drawn; the backdrop frames counted below start with the next
      // call.
      harness.Frame(PartScroller, 39000);
      std::vector<int> turnFrames;
      const int lastTurn = c.firstTurn + 3 * 360;
      for (int frame = 1; frame <= lastTurn; ++frame) {
        const int turnsBefore = backdropTurns;
        const DrawnFrame drawn = harness.Frame(PartScroller, 39000);
        EXPECT_EQ(drawn.Names(), kTextAndBackdrop);
        EXPECT_EQ(drawn.result, 0);
        if (backdropTurns != turnsBefore) turnFrames.push_back(frame);
      }
      EXPECT_EQ(turnFrames,
                (std::vector<int>{c.firstTurn, c.firstTurn + 360, c.firstTurn + 720, lastTurn}))
          << "entering at " << c.entering;
      EXPECT_EQ(spinAngle, 0.0f) << "the fourth wrap leaves exactly 0";
      // backdropZ climbs 0.5 a backdrop frame from −1000; entering at 90, the 1350 frames give
      // −325.
      EXPECT_EQ(backdropZ, -1000.0f + 0.5f * lastTurn);
      EXPECT_EQ(backdropShrinking, 0);

      for (int shrink = 1; shrink <= 250; ++shrink) {
        const float drawnAt = backdropScaleX;
        const DrawnFrame drawn = harness.Frame(PartScroller, 39000);
        if (shrink == 1) {
          EXPECT_EQ(drawnAt, 1.0f) << "the first shrinking frame is drawn whole";
        }
        EXPECT_EQ(drawn.result, shrink == 250 ? 1 : 0) << "shrink frame " << shrink;
        if (shrink == 249) {
          // The scale drops one 0.004 step a frame from 1: 1 − 249 × 0.004 = 0.004, less a little
          // float error.
          EXPECT_NEAR(backdropScaleX, 0.0039987f, 1e-7f);
        }
      }
      EXPECT_EQ(backdropTurns, 4);
      EXPECT_EQ(spinAngle, 0.0f) << "shrinking leaves the shared angle alone";
      EXPECT_NEAR(backdropScaleX, -0.0000013f, 1e-7f);
    });
  }
}

}  // namespace
