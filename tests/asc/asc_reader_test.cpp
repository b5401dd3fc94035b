/*
 * These tests load ASC fixture files through LoadAscFile and LoadAscScene, then inspect the global
 * scene (ascObjectCount, ascObjects, ascMappedFlags) and the reports gathered by the AscSceneTest
 * fixture. Several tests take a CopyScene snapshot and compare it with a later load. This shows
 * that CRLF endings, a comma locale and scene blocks leave the result unchanged. A refused
 * LoadAscFile keeps the previous scene, while a refused LoadAscScene leaves it empty.
 */
#include "asc/asc_reader.h"

#include <stdlib.h>

#include <clocale>
#include <optional>
#include <string>

#include "asc_fixture.h"

namespace {

// The cube's corners, as its vertex lines list them.
const AscVector kCubeCorners[8] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                                   {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};

TEST_F(AscSceneTest, CubeLoadsWithItsCornersAndOutwardNormals) {
  LoadAscFile(FixturePath("cube.asc").c_str());
  EXPECT_TRUE(reports.empty());
  ASSERT_EQ(ascObjectCount, 1);
  EXPECT_EQ(ascMappedFlags[0], 0);
  const AscObject& cube = ascObjects[0];
  EXPECT_EQ(cube.mapped, 0);
  ASSERT_EQ(cube.faceCount, 12);
  // Each row gives a triangle's corners as indices into kCubeCorners, plus its outward normal. For
  // example, row {0, 3, 2} joins three corners with z = -1, so its normal is (0, 0, -1).
  const struct {
    int a, b, c;
    AscVector normal;
  } faces[12] = {{0, 3, 2, {0, 0, -1}}, {0, 2, 1, {0, 0, -1}}, {4, 5, 6, {0, 0, 1}},
                 {4, 6, 7, {0, 0, 1}},  {0, 1, 5, {0, -1, 0}}, {0, 5, 4, {0, -1, 0}},
                 {3, 7, 6, {0, 1, 0}},  {3, 6, 2, {0, 1, 0}},  {0, 4, 7, {-1, 0, 0}},
                 {0, 7, 3, {-1, 0, 0}}, {1, 2, 6, {1, 0, 0}},  {1, 6, 5, {1, 0, 0}}};
  for (int j = 0; j < 12; ++j) {
    SCOPED_TRACE("face " + std::to_string(j));
    ExpectVector(cube.faces[j].a, kCubeCorners[faces[j].a]);
    ExpectVector(cube.faces[j].b, kCubeCorners[faces[j].b]);
    ExpectVector(cube.faces[j].c, kCubeCorners[faces[j].c]);
    ExpectVector(cube.faces[j].normal, faces[j].normal);
  }
}

// The tile's vertex k, in line order: a grid of five columns at height 0.25.
AscVector TileVertex(int k) { return {(k % 5) + 0.1f, static_cast<float>(k / 5), 0.25f}; }

TEST_F(AscSceneTest, MixedFileKeepsLineOrderIndicesFlagsAndEmptyObjects) {
  LoadAscFile(FixturePath("mixed_crlf.asc").c_str());
  EXPECT_TRUE(reports.empty());
  ASSERT_EQ(ascObjectCount, 3);
  // The flags array mirrors each object's mapped field, in file order.
  EXPECT_EQ(std::vector<int>(ascMappedFlags, ascMappedFlags + 3), (std::vector<int>{1, 0, 0}));

  const AscObject& tile = ascObjects[0];
  EXPECT_EQ(tile.mapped, 1);
  ASSERT_EQ(tile.faceCount, 3);
  // Indices 010, 011 and 0x10 name vertices 8, 9 and 16; 0x0 and 012 name 0 and 10.
  const int corners[3][3] = {{0, 1, 5}, {8, 9, 16}, {0, 2, 10}};
  for (int j = 0; j < 3; ++j) {
    SCOPED_TRACE("tile face " + std::to_string(j));
    // TileVertex(16) gives (16 % 5 + 0.1, 16 / 5, 0.25) = (1.1, 3, 0.25).
    ExpectVector(tile.faces[j].a, TileVertex(corners[j][0]));
    ExpectVector(tile.faces[j].b, TileVertex(corners[j][1]));
    ExpectVector(tile.faces[j].c, TileVertex(corners[j][2]));
    ExpectVector(tile.faces[j].normal, {0, 0, 1});
  }

  // An object with no faces is still counted and kept in its place.
  EXPECT_EQ(ascObjects[1].faceCount, 0);
  EXPECT_EQ(ascObjects[1].mapped, 0);

  const AscObject& sliver = ascObjects[2];
  ASSERT_EQ(sliver.faceCount, 2);
  ExpectVector(sliver.faces[0].normal, {-1, 0, 0});
  // The second sliver face has two corners at the origin, so it is degenerate and its normal is
  // the zero vector.
  ExpectVector(sliver.faces[1].a, {0, 0, 0});
  ExpectVector(sliver.faces[1].b, {0, 0, 0});
  ExpectVector(sliver.faces[1].normal, {0, 0, 0});
}

TEST_F(AscSceneTest, CrLfFileLoadsLikeItsLfCopy) {
  for (const char* name : {"mixed_crlf.asc", "exporter_style.asc"}) {
    SCOPED_TRACE(name);
    std::string text = ReadWhole(FixturePath(name));
    // This guards against a fixture saved with LF only, which would make the comparison prove
    // nothing.
    ASSERT_NE(text.find("\r\n"), std::string::npos);
    std::string lf;
    // Only a CR directly before an LF is dropped; a lone CR is kept as it is.
    for (size_t i = 0; i < text.size(); ++i)
      if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) lf += text[i];
    TempFolder folder("morvants-asc-");
    WriteWhole(folder.File("lf.asc"), lf);

    LoadAscFile(FixturePath(name).c_str());
    SceneCopy crlf = CopyScene();
    LoadAscFile(folder.File("lf.asc").c_str());
    EXPECT_TRUE(reports.empty());
    // A non-empty snapshot rules out two failed loads comparing equal.
    EXPECT_FALSE(crlf.empty);
    EXPECT_TRUE(CopyScene() == crlf);
  }
}

// No end line, a page break inside the vertex list, two lines after every face.
TEST_F(AscSceneTest, ExporterStyleFileLoads) {
  LoadAscFile(FixturePath("exporter_style.asc").c_str());
  EXPECT_TRUE(reports.empty());
  ASSERT_EQ(ascObjectCount, 2);
  ASSERT_EQ(ascObjects[0].faceCount, 2);
  ExpectVector(ascObjects[0].faces[0].b, {2, 0, 0});
  ExpectVector(ascObjects[0].faces[0].c, {0, 2, 0});
  ExpectVector(ascObjects[0].faces[0].normal, {0, 0, 1});
  ExpectVector(ascObjects[0].faces[1].b, {0, 0, 2});
  ExpectVector(ascObjects[0].faces[1].normal, {0, 1, 0});
  ASSERT_EQ(ascObjects[1].faceCount, 1);
  ExpectVector(ascObjects[1].faces[0].normal, {0, 1, 0});
}

TEST_F(AscSceneTest, SecondLoadReplacesTheFirstAndARefusedLoadKeepsIt) {
  LoadAscFile(FixturePath("cube.asc").c_str());
  LoadAscFile(FixturePath("mixed_crlf.asc").c_str());
  // The count is 3, not 4, so the cube from the first load was discarded rather than appended to.
  ASSERT_EQ(ascObjectCount, 3);
  SceneCopy mixed = CopyScene();
  EXPECT_TRUE(reports.empty());

  LoadAscFile("no such file.asc");
  // A missing file gives exactly one open error and leaves the scene from the last good load.
  EXPECT_EQ(reports, kOneOpenError);
  EXPECT_TRUE(CopyScene() == mixed);
}

// A locale whose decimal mark is a comma, selected for LC_NUMERIC. Where none is installed,
// one is compiled from the system's locale sources into a folder of its own, which LOCPATH
// then names; the folder is removed when this goes.
class CommaLocale {
 public:
  // The current LC_NUMERIC name is copied first, since later setlocale calls may overwrite the
  // string setlocale returns. The first installed comma locale that is accepted ends the search.
  CommaLocale() : previous_(std::setlocale(LC_NUMERIC, nullptr)) {
    for (const char* name : {"de_DE.UTF-8", "ca_ES.UTF-8", "es_ES.UTF-8", "fr_FR.UTF-8"})
      if (std::setlocale(LC_NUMERIC, name)) return;
    const TempFolder& folder = folder_.emplace("morvants-locale-");
    const std::string compile =
        "localedef -i de_DE -f UTF-8 '" + folder.File("de_DE.UTF-8") + "' >/dev/null 2>&1";
    // LOCPATH is set before setlocale runs, so the locale compiled into the folder can be found by
    // name.
    setenv("LOCPATH", folder.Path().c_str(), 1);
    if (std::system(compile.c_str()) != 0 || !std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
      whyNot_ =
          "no locale with a decimal comma is installed, and localedef could not compile "
          "de_DE.UTF-8 (the package locales holds its sources)";
  }
  // The previous locale is restored before folder_ is destroyed. LOCPATH is unset only if this
  // object set it.
  ~CommaLocale() {
    std::setlocale(LC_NUMERIC, previous_.c_str());
    if (folder_) unsetenv("LOCPATH");
  }
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;

  // Why no comma locale could be selected, or nullopt when one is.
  const std::optional<std::string>& whyNot() const { return whyNot_; }

 private:
  std::string previous_;
  std::optional<TempFolder> folder_;
  std::optional<std::string> whyNot_;
};

// A file chooser may switch the program to the user's locale; numbers keep their point.
TEST_F(AscSceneTest, DecimalPointsReadTheSameInACommaLocale) {
  LoadAscFile(FixturePath("mixed_crlf.asc").c_str());
  SceneCopy inC = CopyScene();
  // The comma locale is selected only after the reference load, so inC was read under the previous
  // locale.
  CommaLocale comma;
  if (comma.whyNot()) GTEST_SKIP() << *comma.whyNot();
  // This confirms the locale really switched the decimal mark before the second load is trusted.
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  LoadAscFile(FixturePath("mixed_crlf.asc").c_str());
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(CopyScene() == inC);
}

const std::string kCubeText = ReadWhole(FixturePath("cube.asc"));

// The cube file with `block` inserted just before its end line.
std::string CubeWithBlockBeforeEnd(const std::string& block) {
  std::string text = kCubeText;
  // The block is inserted at the first "\n@\n" plus one, which is where the lone "@" line starts.
  // The block's lines therefore come right after the preceding newline.
  return text.insert(text.find("\n@\n") + 1, block);
}

TEST_F(AscSceneTest, SceneReaderStepsOverSceneBlocksBeforeTheEndLine) {
  LoadAscFile(FixturePath("cube.asc").c_str());
  SceneCopy cube = CopyScene();
  const struct {
    const char* name;
    std::string text;
    bool zeroObjects;
  } cases[] = {
      {"no block", kCubeText, false},
      {"one block",
       CubeWithBlockBeforeEnd("*SCENE {\n*SCENE_LASTFRAME 100\n*SCENE_FRAMESPEED 30\n"
                              "*SCENE_TICKSPERFRAME 160\n}\n"),
       false},
      {"two blocks, odd keys",
       CubeWithBlockBeforeEnd("*SCENE {\n*SCENE_LASTFRAME many\n}\n*SCENE {\n*SCENE {\n"
                              "*OTHER\n} trailing\n"),
       false},
      {"empty block", CubeWithBlockBeforeEnd("*SCENE {\n}\n"), false},
      {"only a block", "Ambient\n*SCENE {\n*SCENE_LASTFRAME 1\n}\n@\n", true},
  };
  TempFolder folder("morvants-asc-");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteWhole(folder.File("scene.asc"), c.text);
    // Each case uses LoadAscScene, which steps over *SCENE blocks, rather than LoadAscFile.
    LoadAscScene(folder.File("scene.asc").c_str());
    EXPECT_TRUE(reports.empty());
    if (c.zeroObjects) {
      EXPECT_EQ(ascObjectCount, 0);
      // A file with only a scene block still yields a non-null object array holding zero objects.
      EXPECT_NE(ascObjects, nullptr);
    } else {
      // Every case that has cube lines must match the plain cube exactly, however many blocks
      // precede the end line.
      EXPECT_TRUE(CopyScene() == cube);
    }
  }
}

TEST_F(AscSceneTest, SceneReaderRefusesBlocksItCannotStepOver) {
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"name line in a block", CubeWithBlockBeforeEnd("*SCENE {\nNamed object: x\n}\n")},
      {"end line in a block", "Ambient\n*SCENE {\n@\n}\n@\n"},
      {"block never closed", "Ambient\n*SCENE {\n*SCENE_LASTFRAME 1\n"},
  };
  TempFolder folder("morvants-asc-");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Reports are cleared for each case so that each refusal is checked on its own.
    reports.clear();
    WriteWhole(folder.File("scene.asc"), c.text);
    LoadAscScene(folder.File("scene.asc").c_str());
    EXPECT_EQ(reports, kOneOpenError);
    // Unlike a refused LoadAscFile, these refusals leave an empty scene.
    EXPECT_TRUE(CopyScene().empty);
  }
}

}  // namespace
