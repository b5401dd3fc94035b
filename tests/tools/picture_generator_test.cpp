// The picture generator letters its cards in DejaVu's bold faces, upright and italic. Where one of
// them is not installed it names it and writes no picture; with every face it makes Data/ again,
// byte for byte. Each case runs the generator as the program it is.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "shell_script.h"
#include "test_files.h"

namespace {

// fonts-dejavu-core's files; the italic and oblique faces come with fonts-dejavu-extra.
constexpr const char* kCoreFontFolder = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* kCoreFontFiles[] = {"DejaVuSans.ttf",     "DejaVuSans-Bold.ttf",
                                          "DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf",
                                          "DejaVuSerif.ttf",    "DejaVuSerif-Bold.ttf"};

// The faces the generator asks for that fonts-dejavu-core lacks.
constexpr const char* kItalicFaces[] = {"DejaVu Sans Bold Italic", "DejaVu Serif Bold Italic"};

// A fontconfig file that knows fonts-dejavu-core's faces and no other. Under the machine's own
// rules fontconfig slants the roman files in place of the italic faces; the rules may also name
// font folders, which are dropped again.
class CoreFacesOnly {
 public:
  explicit CoreFacesOnly(bool machineRules) {
    const std::string fonts = folder_.File("fonts");
    std::filesystem::create_directory(fonts);
    for (const char* name : kCoreFontFiles)
      std::filesystem::create_symlink(kCoreFontFolder + std::string(name), fonts + "/" + name);
    std::string text =
        "<?xml version=\"1.0\"?>\n"
        "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
        "<fontconfig>\n";
    if (machineRules)
      text += "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n  <reset-dirs/>\n";
    text += "  <dir>" + fonts + "</dir>\n  <cachedir>" + folder_.File("cache") +
            "</cachedir>\n</fontconfig>\n";
    WriteWhole(file(), text);
  }

  std::string file() const { return folder_.File("fonts.conf"); }

 private:
  TempFolder folder_{"morvants-core-faces-"};
};

struct GeneratorRun {
  int exitCode;        // -1 when it did not exit by itself
  std::string errors;  // what it wrote on stderr
};

// A path as one word of a shell command.
std::string Quoted(const std::string& path) { return "'" + path + "'"; }

// Runs the generator into `outputFolder` until it ends, with `settings` ("NAME=value ...") in its
// environment; ctest's timeout bounds the wait. A sanitized generator runs without leak detection,
// which would report the configuration that fontconfig keeps till the end.
GeneratorRun RunGenerator(const std::string& outputFolder, const std::string& settings = "") {
  const TempFolder logs("morvants-generator-");
  const std::string errorsFile = logs.File("stderr");
  ShellScript run("ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" " + settings +
                  " " + Quoted(MAKE_IMAGES_PROGRAM) + " " + Quoted(outputFolder) + " 2>" +
                  Quoted(errorsFile));
  const int exitCode = run.wait();
  return {exitCode, ReadWhole(errorsFile)};
}

std::set<std::string> FileNames(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

size_t Occurrences(const std::string& text, const std::string& wanted) {
  size_t count = 0;
  for (size_t at = text.find(wanted); at != std::string::npos; at = text.find(wanted, at + 1))
    ++count;
  return count;
}

class PictureGeneratorMissingFaceTest : public testing::TestWithParam<bool> {};

TEST_P(PictureGeneratorMissingFaceTest, NamesEachMissingFaceOnceAndWritesNoPicture) {
  const CoreFacesOnly fonts(GetParam());
  const TempFolder output("morvants-pictures-");
  const GeneratorRun run = RunGenerator(output.Path(), "FONTCONFIG_FILE=" + Quoted(fonts.file()));
  EXPECT_GT(run.exitCode, 0) << run.errors;
  for (const char* face : kItalicFaces) {
    const std::string named = '"' + std::string(face) + '"';
    EXPECT_EQ(Occurrences(run.errors, named), 1u) << named << " in:\n" << run.errors;
  }
  EXPECT_TRUE(FileNames(output.Path()).empty());
}

INSTANTIATE_TEST_SUITE_P(CoreFaces, PictureGeneratorMissingFaceTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "UnderTheMachinesRules" : "Alone";
                         });

TEST(PictureGeneratorTest, WithEveryFaceMakesDataAgainByteForByte) {
  const TempFolder output("morvants-pictures-");
  const GeneratorRun run = RunGenerator(output.Path());
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const std::string data = MORVANTS_SOURCE_DIR "/Data";
  ASSERT_EQ(FileNames(output.Path()), FileNames(data));
  for (const std::string& name : FileNames(data))
    EXPECT_TRUE(ReadWhole(output.File(name)) == ReadWhole(data + "/" + name))
        << name << " differs from Data/" << name;
}

}  // namespace
