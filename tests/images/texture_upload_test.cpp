// Plain and mipmapped texture upload of BMP files of every shape, against real Mesa.
#include "images/texture_upload.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bmp_fixture.h"
#include "gl_test_context.h"

namespace {

// A 24-bit file whose pixel (x, y) is blue x, green y, red x + y, so every texel tells
// where it came from.
std::string WriteGradient(const TempFolder& dir, const char* name, int width, int height) {
  // The default recipe gives a 24-bit BI_RGB file with a 40-byte header, so pixels start at byte
  // 54; only pixel bytes are overwritten below, and row padding keeps MakeBmp's filler.
  BmpRecipe recipe;
  recipe.width = width;
  recipe.height = height;
  std::vector<unsigned char> bytes = MakeBmp(recipe);
  const int64_t stride = Rgb24Stride(width);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      unsigned char* pixel = bytes.data() + 54 + y * stride + 3 * x;
      pixel[0] = static_cast<unsigned char>(x);
      pixel[1] = static_cast<unsigned char>(y);
      // The casts wrap modulo 256: at x = 200, y = 100 the red byte is 44.
      pixel[2] = static_cast<unsigned char>(x + y);
    }
  }
  // A repeated name overwrites the earlier file, which the shape loop relies on.
  WriteWhole(dir.File(name), bytes);
  return dir.File(name);
}

std::vector<unsigned char> Texels(GLenum target, GLint level, int count) {
  std::vector<unsigned char> texels(count * 3);
  // Packing at 1 keeps rows tight so count * 3 bytes always suffices; the default of 4 would pad
  // odd-width rows past the buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(target, level, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
  return texels;
}

GLint LevelSize(GLenum target, GLint level, GLenum which) {
  GLint value = 0;
  // The value starts at 0 and stays 0 if the query raises a GL error, since a failing GL command
  // changes nothing else.
  glGetTexLevelParameteriv(target, level, which, &value);
  return value;
}

GLint Parameter(GLenum target, GLenum name) {
  GLint value = 0;
  glGetTexParameteriv(target, name, &value);
  return value;
}

class TextureUploadTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(gl_.ok()); }
  GlTestContext gl_{64, 64};
  TempFolder dir_{"morvants-images-"};
};

TEST_F(TextureUploadTest, ShapeChoosesTheTarget) {
  const struct {
    int width, height;
    GLenum target;
    int length;  // texels along the 1D texture, or the 2D width
  } shapes[] = {
      {256, 1, GL_TEXTURE_1D, 256},
      {1, 256, GL_TEXTURE_1D, 256},
      {1, 1, GL_TEXTURE_1D, 1},
      {256, 256, GL_TEXTURE_2D, 256},
  };
  for (const auto& shape : shapes) {
    const std::string path = WriteGradient(dir_, "shape.bmp", shape.width, shape.height);
    ASSERT_EQ(0, LoadTexture(path.c_str())) << shape.width << "x" << shape.height;
    EXPECT_EQ(LevelSize(shape.target, 0, GL_TEXTURE_WIDTH), shape.length);
    const int texelCount = shape.width * shape.height;
    const std::vector<unsigned char> texels = Texels(shape.target, 0, texelCount);
    // The file stores blue, green, red but GL returns RGB, so byte 3i is red (x + y); in the 256 x
    // 256 case i = 300 gives x = 44, y = 1, red 45.
    for (int i = 0; i < texelCount; ++i) {
      // Along a column the texel index is the row; along a row, the column.
      const int x = shape.width == 1 ? 0 : i % shape.width;
      const int y = shape.width == 1 ? i : i / shape.width;
      ASSERT_EQ(texels[3 * i], (x + y) & 0xFF) << shape.width << "x" << shape.height << " " << i;
      ASSERT_EQ(texels[3 * i + 1], y & 0xFF);
      ASSERT_EQ(texels[3 * i + 2], x & 0xFF);
    }
    EXPECT_EQ(Parameter(shape.target, GL_TEXTURE_MAG_FILTER), GL_NEAREST);
    EXPECT_EQ(Parameter(shape.target, GL_TEXTURE_MIN_FILTER), GL_NEAREST);
  }
}

TEST_F(TextureUploadTest, MipmappedUploadBuildsTheChain) {
  const std::string square = WriteGradient(dir_, "square.bmp", 64, 64);
  ASSERT_EQ(0, LoadMipmappedTexture(square.c_str()));
  // A 64-wide chain halves down to 1 at level 6 (64 / 2^6), and the 16-long column reaches 1 at
  // level 4.
  EXPECT_EQ(LevelSize(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH), 32);
  EXPECT_EQ(LevelSize(GL_TEXTURE_2D, 6, GL_TEXTURE_WIDTH), 1);
  EXPECT_EQ(Parameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER), GL_NEAREST_MIPMAP_NEAREST);
  EXPECT_EQ(Parameter(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER), GL_NEAREST);

  const std::string column = WriteGradient(dir_, "column.bmp", 1, 16);
  ASSERT_EQ(0, LoadMipmappedTexture(column.c_str()));
  EXPECT_EQ(LevelSize(GL_TEXTURE_1D, 0, GL_TEXTURE_WIDTH), 16);
  EXPECT_EQ(LevelSize(GL_TEXTURE_1D, 4, GL_TEXTURE_WIDTH), 1);
  EXPECT_EQ(Parameter(GL_TEXTURE_1D, GL_TEXTURE_MIN_FILTER), GL_NEAREST_MIPMAP_NEAREST);
}

TEST_F(TextureUploadTest, PalettedFileGivesABlackTexture) {
  BmpRecipe recipe;
  recipe.width = 8;
  recipe.height = 4;
  recipe.bitCount = 8;
  WriteWhole(dir_.File("paletted.bmp"), MakeBmp(recipe));
  ASSERT_EQ(0, LoadTexture(dir_.File("paletted.bmp").c_str()));
  EXPECT_EQ(LevelSize(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT), 4);
  // An 8-bit file still gives an 8 x 4 texture, all 32 texels (96 bytes) zero.
  EXPECT_EQ(Texels(GL_TEXTURE_2D, 0, 32), std::vector<unsigned char>(96, 0));
}

TEST_F(TextureUploadTest, UnreadableFileTouchesNoState) {
  // Setting alignment to 1 beforehand shows that a failed load returns -1 before touching the
  // pixel store.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  EXPECT_EQ(-1, LoadTexture(dir_.File("absent.bmp").c_str()));
  EXPECT_EQ(-1, LoadMipmappedTexture(dir_.File("absent.bmp").c_str()));
  GLint alignment = 0;
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
  EXPECT_EQ(alignment, 1);
}

TEST_F(TextureUploadTest, RefusedImageIsReported) {
  GLint largest = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
  for (int height : {1, 2}) {
    // Twice the largest size cannot be uploaded; height 1 takes the 1D path and height 2 the 2D
    // path, each expected to return -1 and leave no GL error pending.
    const std::string path = WriteGradient(dir_, "wide.bmp", 2 * largest, height);
    EXPECT_EQ(-1, LoadTexture(path.c_str())) << height;
  }
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace
