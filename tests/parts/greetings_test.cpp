// The greetings part: the six-image cube drawn face by face, the coloured group passing
// behind it, the tilt, spin and shrink on their frames, and the z-spin gate.
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "part_harness.h"

namespace {

// Texture coordinates s and t, then the corner's position.
struct Corner {
  float s, t, x, y, z;
};

// Texture coordinates must match within 0.001 and positions within 0.05.
bool Matches(const FeedbackVertex& v, const Corner& c) {
  return std::fabs(v.s - c.s) < 1e-3f && std::fabs(v.t - c.t) < 1e-3f &&
         std::fabs(v.x - c.x) < 0.05f && std::fabs(v.y - c.y) < 0.05f &&
         std::fabs(v.z - c.z) < 0.05f;
}

TEST(Greetings, CubeAndGroupFollowTheirFramesAndThePartEndsOnFrame2700) {
  RunFromLoad([] {
    PartHarness harness;
    // Pinned to 0 so that the z-spin gate stays shut.
    spinAngle = 0.0f;  // as the scroller leaves it

    struct Face {
      std::string texture;
      Corner corners[4];
    };
    // Cube corners in the cube's own frame; the first frame draws it unturned at
    // (-70, 50, -300).
    const Face faces[] = {
        {"texLyrics5",
         {{0, 0, -50, -50, 50}, {1, 0, 50, -50, 50}, {1, 1, 50, 50, 50}, {0, 1, -50, 50, 50}}},
        {"texGreet2",
         {{1, 0, -50, -50, -50}, {1, 1, -50, 50, -50}, {0, 1, 50, 50, -50}, {0, 0, 50, -50, -50}}},
        {"texGreet4",
         {{0, 1, -50, 50, -50}, {0, 0, -50, 50, 50}, {1, 0, 50, 50, 50}, {1, 1, 50, 50, -50}}},
        {"texGreet5",
         {{1, 1, -50, -50, -50}, {0, 1, 50, -50, -50}, {0, 0, 50, -50, 50}, {1, 0, -50, -50, 50}}},
        {"texGreet1",
         {{1, 0, 50, -50, -50}, {1, 1, 50, 50, -50}, {0, 1, 50, 50, 50}, {0, 0, 50, -50, 50}}},
        {"texGreet3",
         {{0, 0, -50, -50, -50}, {1, 0, -50, -50, 50}, {1, 1, -50, 50, 50}, {0, 1, -50, 50, -50}}},
    };
    struct Block {
      std::string list;
      int r, g, b;
    };
    // The nine coloured lists are drawn after the six faces, each with its own colour.
    const Block blocks[] = {
        {"listGreet1", 100, 210, 150}, {"listGreet2", 120, 20, 130},  {"listGreet3", 200, 70, 190},
        {"listGreet4", 250, 10, 10},   {"listGreet5", 10, 10, 250},   {"listGreet6", 10, 250, 10},
        {"listGreet7", 110, 110, 40},  {"listGreet8", 212, 212, 212}, {"listGreet9", 33, 245, 100},
    };

    const DrawnFrame first = harness.Frame(PartGreetings);
    // 6 faces + 9 blocks = 15 list calls on the first frame.
    ASSERT_EQ(first.calls.size(), std::size(faces) + std::size(blocks));
    for (size_t i = 0; i < std::size(faces); ++i) {
      const ListCall& call = first.calls[i];
      EXPECT_EQ(call.name, faces[i].texture);
      EXPECT_FALSE(call.polygonsAfter.empty()) << call.name;
      for (const auto& polygon : call.polygonsAfter) {
        for (const FeedbackVertex& v : polygon) {
          bool found = false;
          // c is a copy, so moving it to (-70, 50, -300) leaves faces untouched. A fed-back vertex
          // needs to match any one of the face's four corners, in any order.
          for (Corner c : faces[i].corners) {
            c.x -= 70, c.y += 50, c.z -= 300;
            found = found || Matches(v, c);
          }
          EXPECT_TRUE(found) << call.name << " corner at " << v.x << ", " << v.y << ", " << v.z;
        }
      }
    }
    for (size_t i = 0; i < std::size(blocks); ++i) {
      const ListCall& call = first.calls[std::size(faces) + i];
      EXPECT_EQ(call.name, blocks[i].list);
      EXPECT_EQ((std::vector<int>{call.r, call.g, call.b}),
                (std::vector<int>{blocks[i].r, blocks[i].g, blocks[i].b}));
    }
    EXPECT_FALSE(first.texturing);

    // The front face stays square to the view until the transform block opens on frame 301.
    auto frontFaceIsFlat = [](const DrawnFrame& f) {
      const auto& polygons = f.calls.front().polygonsAfter;
      for (const auto& polygon : polygons) {
        for (const FeedbackVertex& v : polygon) {
          if (std::fabs(v.z - polygons[0][0].z) > 0.05f) return false;
        }
      }
      return true;
    };

    struct After {
      int frame;
      float x, angleX, angleY, scale;
    };
    // x drops 1 a frame from 1500. angleX gains 0.5 a frame, reaching 1 at frame 301 and 120 at
    // frame 539. angleY gains 1.8 a frame from frame 540, so frame 2500 gives 1961 * 1.8. The
    // scale loses 0.005 a frame from frame 2501, down to about 0 at frame 2700.
    const After checkpoints[] = {
        {1, 1499, 0, 0, 1},
        {300, 1200, 0.5f, 0, 1},
        {301, 1199, 1, 0, 1},
        {539, 961, 120, 0, 1},
        {540, 960, 120.5f, 1.8f, 1},
        {541, 959, 121, 3.6f, 1},
        {2500, -1000, 1100.5f, 1961 * 1.8f, 1},
        {2501, -1001, 1101, 1962 * 1.8f, 0.995f},
        {2699, -1199, 1200, 2160 * 1.8f, 0.0050008f},
        {2700, -1200, 1200.5f, 2161 * 1.8f, 0.0000008f},
    };
    // Frame 1 was drawn above, so the loop starts at frame 2. The frame-1 row is skipped and not
    // compared.
    size_t next = 1;
    for (int frame = 2; frame <= 2700; ++frame) {
      const DrawnFrame f = harness.Frame(PartGreetings);
      // Only frame 2700 returns 1, which ends the part.
      EXPECT_EQ(f.result, frame == 2700 ? 1 : 0) << "frame " << frame;
      if (frame == 300) {
        EXPECT_TRUE(frontFaceIsFlat(f));
      }
      if (frame == 301) {
        EXPECT_FALSE(frontFaceIsFlat(f));
      }
      if (next < std::size(checkpoints) && checkpoints[next].frame == frame) {
        const After& a = checkpoints[next++];
        EXPECT_EQ(greetX, a.x) << "frame " << frame;
        EXPECT_EQ(greetAngleX, a.angleX) << "frame " << frame;
        // A wider tolerance, since about two thousand float additions of 1.8 drift from the exact
        // product.
        EXPECT_NEAR(greetAngleY, a.angleY, 0.2f) << "frame " << frame;
        EXPECT_NEAR(greetCubeScale[0], a.scale, 1e-7f) << "frame " << frame;
        // All three axes must share one scale.
        EXPECT_EQ(greetCubeScale[1], greetCubeScale[0]);
        EXPECT_EQ(greetCubeScale[2], greetCubeScale[0]);
      }
    }
    EXPECT_EQ(next, std::size(checkpoints));
    EXPECT_EQ(greetSpinZ, 0) << "with the scroller's angle of 0 the z spin never starts";
    EXPECT_EQ(greetAngleZ, 0.0f);
  });
}

// Left turned past 240 degrees, the backdrop angle would latch a spin about z from the
// first frame of the transform block, and the latch opens the y spin too.
TEST(Greetings, ZSpinGateOpensOnlyPastTwoHundredForty) {
  // entering is the spinAngle the part starts with. latched is the greetSpinZ expected once frame
  // 301 runs.
  struct Case {
    float entering;
    int latched;
  };
  // 240 must leave the gate shut, while 240.5 opens it.
  for (const Case& c : {Case{240.0f, 0}, Case{240.5f, 1}}) {
    RunFromLoad([c] {
      PartHarness harness;
      spinAngle = c.entering;
      // Through frame 300 the transform block has not begun, so nothing can latch yet.
      for (int frame = 1; frame <= 300; ++frame) harness.Frame(PartGreetings);
      EXPECT_EQ(greetSpinZ, 0);
      // Frame 301 is the first frame of the block. A latch sets angleZ to 1 at once, but the y
      // spin waits a frame, reaching 1.8 with angleZ at 2 on frame 302.
      harness.Frame(PartGreetings);
      EXPECT_EQ(greetSpinZ, c.latched);
      EXPECT_EQ(greetAngleZ, c.latched ? 1.0f : 0.0f);
      EXPECT_EQ(greetAngleY, 0.0f);
      harness.Frame(PartGreetings);
      EXPECT_EQ(greetAngleY, c.latched ? 1.8f : 0.0f);
      EXPECT_EQ(greetAngleZ, c.latched ? 2.0f : 0.0f);
    });
  }
}

}  // namespace
