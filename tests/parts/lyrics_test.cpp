// The lyrics part: a cube added with each turn of the row, the text wrapping further back,
// and the stretched fourth cube whose approach ends the part after 2280 frames.
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "part_harness.h"

namespace {

TEST(Lyrics, CubesJoinTheRowTurnByTurnAndTheFourthEndsThePart) {
  RunFromLoad([] {
    PartHarness harness;
    const std::vector<std::string> scene = {"listScrollText2", "listPropRoom"};
    const std::vector<std::string> cube1 = {"texLyrics1", "listCube"};
    const std::vector<std::string> cube2 = {"texLyrics2", "listCube"};
    const std::vector<std::string> cube3 = {"texLyrics3", "listCube"};
    const std::vector<std::string> cube4 = {"texLyrics4", "listCube"};
    // Concatenates the groups in order, since Names() lists the calls in the order the frame made
    // them.
    auto join = [](std::initializer_list<std::vector<std::string>> parts) {
      std::vector<std::string> all;
      for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
      return all;
    };
    // Only frames on either side of a change are listed: each new cube's texture and listCube
    // appear from the frame after the one whose checkpoint shows its flag set (460, 920 and 1380).
    const std::map<int, std::vector<std::string>> drawn = {
        {1, join({scene, cube1})},
        {460, join({scene, cube1})},
        {461, join({scene, cube1, cube2})},
        {921, join({scene, cube1, cube2, cube3})},
        {1380, join({scene, cube1, cube2, cube3})},
        {1381, join({scene, cube1, cube2, cube3, cube4})},
        {2280, join({scene, cube1, cube2, cube3, cube4})},
    };

    // State after each listed frame.
    struct After {
      int frame;
      float textX, textZ, angle;
      int cube2, cube3, cube4;
      float cube4Y;
    };
    // textX falls 3 a frame from 2200 (frame 460: 2200 − 3 × 460 = 820). After −2198 at 1466 it
    // starts again at 2200, with textZ at −200. cube4Y falls 1 a frame from 1381 and reaches −500
    // on the part's last frame.
    const After checkpoints[] = {
        {1, 2197, -100, 2, 0, 0, 0, 400},
        {460, 820, -100, 0, 1, 0, 0, 400},
        {920, -560, -100, 0, 1, 1, 0, 400},
        {1380, -1940, -100, 0, 1, 1, 1, 400},
        {1381, -1943, -100, 2, 1, 1, 1, 399},
        {1466, -2198, -100, 172, 1, 1, 1, 314},
        {1467, 2200, -200, 174, 1, 1, 1, 313},
        {1840, 1081, -200, 0, 1, 1, 1, -60},
        {2279, -236, -200, 220.4f + 0.4f * (439 - 110), 1, 1, 1, -499},
        {2280, -239, -200, 220.4f + 0.4f * (440 - 110), 1, 1, 1, -500},
    };
    size_t next = 0;
    for (int frame = 1; frame <= 2280; ++frame) {
      const DrawnFrame f = harness.Frame(PartLyrics);
      EXPECT_EQ(f.result, frame == 2280 ? 1 : 0) << "frame " << frame;
      if (drawn.count(frame)) {
        EXPECT_EQ(f.Names(), drawn.at(frame)) << "frame " << frame;
      }
      // The first two calls are listScrollText2 and listPropRoom, and each carries its own colour.
      if (frame == 1) {
        EXPECT_EQ((std::vector<int>{f.calls[0].r, f.calls[0].g, f.calls[0].b}),
                  (std::vector<int>{212, 210, 50}));
        EXPECT_EQ((std::vector<int>{f.calls[1].r, f.calls[1].g, f.calls[1].b}),
                  (std::vector<int>{212, 210, 212}));
        EXPECT_TRUE(f.texturing);
      }
      // These are frames 459, 919, 1379 and 1839, one before each turn ends. By the same count as
      // at 2279, 220.4 + 0.4 × 349 would be exactly 360.
      if (frame % 460 == 459) {
        // Single-precision steps of 0.4 leave the row just short of 360 here.
        EXPECT_NEAR(lyricsCubeAngle, 359.99786f, 1e-4f) << "frame " << frame;
      }
      if (next < std::size(checkpoints) && checkpoints[next].frame == frame) {
        const After& a = checkpoints[next++];
        EXPECT_EQ(lyricsTextX, a.textX) << "frame " << frame;
        EXPECT_EQ(lyricsTextZ, a.textZ) << "frame " << frame;
        // The angle runs in 460-frame turns, at first 2 a frame: frame 1466 is 86 frames into the
        // turn from 1380, so 172. Later it climbs 0.4 a frame from 220.4, so frame 2279, 439
        // frames into the turn from 1840, gives 220.4 + 0.4 × 329 = 352. Summed floats drift,
        // hence the tolerance.
        EXPECT_NEAR(lyricsCubeAngle, a.angle, 5e-3f) << "frame " << frame;
        EXPECT_EQ(lyricsCube2On, a.cube2) << "frame " << frame;
        EXPECT_EQ(lyricsCube3On, a.cube3) << "frame " << frame;
        EXPECT_EQ(lyricsCube4On, a.cube4) << "frame " << frame;
        EXPECT_EQ(lyricsCube4Y, a.cube4Y) << "frame " << frame;
      }
    }
    // Every checkpoint must have been reached, in order.
    EXPECT_EQ(next, std::size(checkpoints));
  });
}

}  // namespace
