// Capturing a known frame from real Mesa, and saving and reloading the capture.
#include "images/framebuffer_capture.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <utility>

#include "bmp_fixture.h"
#include "gl_test_context.h"
#include "images/bmp_file.h"

namespace {

// The capture, in the same two blocks as a file read.
Loaded Grab() {
  BITMAPINFO* info = nullptr;
  Owned<unsigned char> pixels(GrabFramebuffer(&info));
  return {Owned<BITMAPINFO>(info), std::move(pixels)};
}

class FramebufferCaptureTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(gl_.ok()); }
  GlTestContext gl_{40, 30};
};

// Clears to blue and paints the left half red, then captures the 40 x 30 window.
TEST_F(FramebufferCaptureTest, CapturesTheFrameBottomUpInBlueGreenRed) {
  glClearColor(0, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 20, 30);
  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  glScissor(0, 0, 1, 10);  // a green stripe only in the bottom-left corner
  glEnable(GL_SCISSOR_TEST);
  glClearColor(0, 1, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);

  Loaded frame = Grab();
  ASSERT_NE(frame.pixels, nullptr);
  const BITMAPINFOHEADER& h = frame.info->bmiHeader;
  EXPECT_EQ(h.biSize, 40u);
  EXPECT_EQ(h.biWidth, 40);
  EXPECT_EQ(h.biHeight, 30);
  EXPECT_EQ(h.biPlanes, 1);
  EXPECT_EQ(h.biBitCount, 24);
  EXPECT_EQ(h.biCompression, unsigned(BI_RGB));
  EXPECT_EQ(h.biSizeImage, 120u * 30);
  EXPECT_EQ(h.biXPelsPerMeter, 2952);
  EXPECT_EQ(h.biYPelsPerMeter, 2952);
  EXPECT_EQ(h.biClrUsed, 0u);
  EXPECT_EQ(h.biClrImportant, 0u);

  const unsigned char green[3] = {0, 255, 0}, red[3] = {0, 0, 255}, blue[3] = {255, 0, 0};
  const unsigned char* pixels = frame.pixels.get();
  EXPECT_EQ(0, memcmp(pixels, green, 3));                     // bottom row first
  EXPECT_EQ(0, memcmp(pixels + 29 * 120, red, 3));            // top-left
  EXPECT_EQ(0, memcmp(pixels + 29 * 120 + 39 * 3, blue, 3));  // top-right

  // Saved and read back, the capture is the same pair of blocks.
  TempFolder dir("morvants-images-");
  const std::string path = dir.File("frame.bmp");
  ASSERT_EQ(0, SaveBmp(path.c_str(), frame.info.get(), pixels));
  const std::vector<unsigned char> file = ReadWholeBytes(path);
  EXPECT_EQ(ReadLe32(file.data(), 10), 54u);
  EXPECT_EQ(ReadLe32(file.data(), 2), 54u + 3600);
  const Loaded again = Load(path);
  ASSERT_NE(again.pixels, nullptr);
  EXPECT_EQ(0, memcmp(again.info.get(), frame.info.get(), 40));
  EXPECT_EQ(0, memcmp(again.pixels.get(), pixels, 3600));
}

TEST_F(FramebufferCaptureTest, RowsArePaddedWithZeros) {
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glViewport(0, 0, 2, 2);
  const Loaded frame = Grab();
  ASSERT_NE(frame.pixels, nullptr);
  EXPECT_EQ(frame.info->bmiHeader.biSizeImage, 16u);  // stride 8
  const unsigned char expected[16] = {255, 255, 255, 255, 255, 255, 0, 0,
                                      255, 255, 255, 255, 255, 255, 0, 0};
  EXPECT_EQ(0, memcmp(frame.pixels.get(), expected, 16));
}

}  // namespace
