// The lyrics part as the show draws it: the real lists and pictures in the demo window with
// the show's projection. The room's back wall lies exactly on the far plane; it must still
// be seen, while the fourth cube, which starts behind that plane, must not be seen early.
#include <gtest/gtest.h>

// After GoogleTest: Xlib's macros (None, Bool) would clash with its names.
#include <GL/gl.h>

#include <string>
#include <vector>

#include "shell/demo_window.h"
#include "shell/parts.h"
#include "shell/scene.h"
#include "tests/audio/alsa_capture.h"
#include "tests/support/wall_samples.h"

namespace {

constexpr int kWidth = 800, kHeight = 600;

struct LyricsState {
  float textX = 2200, textZ = -100, cubeAngle = 0;
  int cube2On = 0, cube3On = 0, cube4On = 0;
  float cube4Y = 400;
};

// The demo window with every list built, as after the scene set-up; the music goes to ALSA's
// null device through a private home.
class LyricsRoom : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    silence_ = new AlsaCapture(kAlsaNullDevice);
    ready_ = CreateDemoWindow("lyrics room", kWidth, kHeight, 16, false) == 1;
    if (ready_) InitScene();
  }
  static void TearDownTestSuite() {
    if (ready_) DestroyDemoWindow();
    delete silence_;
  }
  void SetUp() override {
    if (!ready_) GTEST_SKIP() << "no demo window on $DISPLAY";
  }

  // One frame of the part drawn from `state`; its pixels, bottom row first.
  static std::vector<unsigned char> DrawFrom(const LyricsState& state) {
    lyricsTextX = state.textX, lyricsTextZ = state.textZ, lyricsCubeAngle = state.cubeAngle;
    lyricsCube2On = state.cube2On, lyricsCube3On = state.cube3On, lyricsCube4On = state.cube4On;
    lyricsCube4Y = state.cube4Y;
    PartLyrics();
    std::vector<unsigned char> pixels(3 * kWidth * kHeight);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
  }

  static AlsaCapture* silence_;
  static bool ready_;
};

AlsaCapture* LyricsRoom::silence_ = nullptr;
bool LyricsRoom::ready_ = false;

// On the first frame the row holds one cube, on the left, and the text is still off to the
// right, so the middle of the view looks straight at the back wall 900 deep. Its slot runs
// from height 0 to 100 (window rows 300 to 380 there); the wall shows lit grey above and
// below it, the slot shows the black behind the room.
TEST_F(LyricsRoom, TheBackWallShowsGreyAboveAndBelowItsSlot) {
  ExpectWallsAndSlots(
      DrawFrom(LyricsState{}), kWidth,
      {{400, 461, true}, {520, 461, true}, {520, 220, true}, {400, 340, false}, {520, 340, false}},
      60);
  GLboolean clamping = GL_TRUE;
  glGetBooleanv(GL_DEPTH_CLAMP, &clamping);
  EXPECT_FALSE(clamping) << "depth clamping left on after the room";
}

// The fourth cube's centre lies 600 + cube4Y deep and its near face 50 nearer, so it comes
// into view only once cube4Y is under 350: until then the frame is the same as without it.
TEST_F(LyricsRoom, TheFourthCubeComesIntoViewOnlyInFrontOfTheFarPlane) {
  const struct {
    float cube4Y;
    bool seen;
  } cases[] = {{400, false}, {360, false}, {340, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE("cube4Y " + std::to_string(c.cube4Y));
    LyricsState state{-1940, -100, 0, 1, 1, 1, c.cube4Y};
    const std::vector<unsigned char> withCube = DrawFrom(state);
    state.cube4On = 0;
    const std::vector<unsigned char> withoutCube = DrawFrom(state);
    EXPECT_EQ(withCube != withoutCube, c.seen);
  }
}

}  // namespace
