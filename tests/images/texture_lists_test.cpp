// The fourteen texture display lists, built against real Mesa from the pictures under Data/
// or from a copy of that folder with files missing or replaced.
#include "images/texture_lists.h"

#include <GL/gl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bmp_fixture.h"
#include "gl_test_context.h"
#include "images/bmp_file.h"

namespace {

struct Image {
  const char* file;
  int* id;
};
const Image kImages[] = {
    {"title.bmp", &texTitle},       {"Lyrics1.bmp", &texLyrics1},   {"lyrics2.bmp", &texLyrics2},
    {"lyrics3.bmp", &texLyrics3},   {"lyrics4.bmp", &texLyrics4},   {"lyrics5.bmp", &texLyrics5},
    {"credits1.bmp", &texCredits1}, {"credits2.bmp", &texCredits2}, {"greet1.bmp", &texGreet1},
    {"greet2.bmp", &texGreet2},     {"greet3.bmp", &texGreet3},     {"greet4.bmp", &texGreet4},
    {"greet5.bmp", &texGreet5},     {"bcn01.bmp", &texBcn01},
};
constexpr int kImageCount = sizeof kImages / sizeof kImages[0];

// The RGB copy a list should hold: the file as the loader reads and converts it.
std::vector<unsigned char> ExpectedTexels(const std::string& path, int* width, int* height) {
  const Loaded image = Load(path);
  if (image.pixels == nullptr) return {};
  const Owned<unsigned char> rgb(ConvertToRgb(image.info.get(), image.pixels.get()));
  *width = image.info->bmiHeader.biWidth;
  *height = image.info->bmiHeader.biHeight;
  return std::vector<unsigned char>(rgb.get(), rgb.get() + *width * *height * 3);
}

std::vector<unsigned char> CurrentTexels(int* width, int* height) {
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, width);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, height);
  std::vector<unsigned char> texels(*width * *height * 3);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
  return texels;
}

class TextureListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(gl_.ok());
    for (const Image& image : kImages) *image.id = 0;
  }

  // Builds the lists from a copy of Data/ in which `change` has removed or replaced files.
  static void BuildFromDataCopy(const std::function<void(const std::string& data)>& change) {
    for (const Image& image : kImages) *image.id = 0;
    const TempFolder copy("morvants-images-");
    std::filesystem::copy("Data", copy.File("Data"), std::filesystem::copy_options::recursive);
    change(copy.File("Data"));
    const WorkingDirectory inCopy(copy.Path());
    BuildTextureLists();
  }

  int BuiltCount() const {
    int built = 0;
    while (built < kImageCount && *kImages[built].id != 0) ++built;
    for (int i = built; i < kImageCount; ++i) EXPECT_EQ(*kImages[i].id, 0) << kImages[i].file;
    return built;
  }

  GlTestContext gl_{64, 64};
};

TEST_F(TextureListsTest, BuildsOneListPerImageInTableOrder) {
  BuildTextureLists();
  ASSERT_EQ(BuiltCount(), kImageCount);
  for (int i = 1; i < kImageCount; ++i) EXPECT_GT(*kImages[i].id, *kImages[i - 1].id);
  GLint value = 0;
  for (GLenum unpack : {GL_UNPACK_ROW_LENGTH, GL_UNPACK_SKIP_ROWS, GL_UNPACK_SKIP_PIXELS}) {
    glGetIntegerv(unpack, &value);
    EXPECT_EQ(value, 0);
  }
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &value);
  EXPECT_EQ(value, 4);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(TextureListsTest, CallingAListSelectsItsImageAndParameters) {
  BuildTextureLists();
  for (const Image& image : kImages) {
    // Another list first: the last one called must win.
    glCallList(image.id == &texTitle ? texBcn01 : texTitle);
    glCallList(*image.id);
    int width = 0, height = 0, expectedWidth = 0, expectedHeight = 0;
    const std::vector<unsigned char> texels = CurrentTexels(&width, &height);
    const std::vector<unsigned char> expected =
        ExpectedTexels(std::string("Data/") + image.file, &expectedWidth, &expectedHeight);
    EXPECT_EQ(width, expectedWidth) << image.file;
    EXPECT_EQ(height, expectedHeight) << image.file;
    EXPECT_TRUE(texels == expected) << image.file;
  }
  const struct {
    GLenum name;
    GLint value;
  } parameters[] = {{GL_TEXTURE_WRAP_S, GL_REPEAT},
                    {GL_TEXTURE_WRAP_T, GL_REPEAT},
                    {GL_TEXTURE_MAG_FILTER, GL_LINEAR},
                    {GL_TEXTURE_MIN_FILTER, GL_NEAREST}};
  for (const auto& parameter : parameters) {
    GLint value = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, parameter.name, &value);
    EXPECT_EQ(value, parameter.value);
  }
}

TEST_F(TextureListsTest, StopsAtTheFirstMissingImage) {
  const struct {
    void (*change)(const std::string& data);
    int built;
  } cases[] = {
      {[](const std::string& d) { unlink((d + "/title.bmp").c_str()); }, 0},
      {[](const std::string& d) { unlink((d + "/greet3.bmp").c_str()); }, 10},
      // Stored with a lower-case l the second image is not found on this file system.
      {[](const std::string& d) {
         rename((d + "/Lyrics1.bmp").c_str(), (d + "/lyrics1.bmp").c_str());
       },
       1},
  };
  for (const auto& c : cases) {
    BuildFromDataCopy(c.change);
    EXPECT_EQ(BuiltCount(), c.built);
  }
}

// An image the converter does not turn into colours, but whose blocks the file holds, gives a
// black texture of its size, and the lists after it are built.
TEST_F(TextureListsTest, UnconvertedImageGivesABlackTextureAndTheRestFollow) {
  const struct {
    const char* name;
    const char* file;
    uint16_t bitCount;
    int64_t tableEntries;
    uint32_t compression;
    uint32_t sizeImage;
    int* id;
  } cases[] = {
      {"8-bit", "lyrics2.bmp", 8, -1, BI_RGB, 0, &texLyrics2},
      {"8-bit without a colour table", "greet1.bmp", 8, 0, BI_RGB, 0, &texGreet1},
      {"PNG data", "greet3.bmp", 0, -1, kBiPng, 300, &texGreet3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BmpRecipe recipe;
    recipe.width = 64;
    recipe.height = 32;
    recipe.bitCount = c.bitCount;
    recipe.tableEntries = c.tableEntries;
    recipe.compression = c.compression;
    recipe.sizeImage = c.sizeImage;
    BuildFromDataCopy(
        [&](const std::string& data) { WriteWhole(data + "/" + c.file, MakeBmp(recipe)); });
    EXPECT_EQ(BuiltCount(), kImageCount);
    glCallList(*c.id);
    int width = 0, height = 0;
    const std::vector<unsigned char> texels = CurrentTexels(&width, &height);
    EXPECT_EQ(width, 64);
    EXPECT_EQ(height, 32);
    EXPECT_EQ(texels, std::vector<unsigned char>(64 * 32 * 3, 0));
  }
}

TEST_F(TextureListsTest, NoListNameEndsTheListsLikeAFailedImage) {
  // Between glBegin and glEnd, glGenLists refuses and returns 0.
  glBegin(GL_POINTS);
  BuildTextureLists();
  glEnd();
  EXPECT_EQ(BuiltCount(), 0);
}

}  // namespace
