// The picture generator letters its cards in DejaVu's bold faces, upright and italic. Where one of
// them is not installed it names it and writes no picture, even where fontconfig gives a condensed
// face of the same family, weight and slant in its place; with every face it makes Data/ again:
// the same files, headers byte for byte, pixels but for what another cairo, pixman or FreeType
// changes along anti-aliased edges (picture_comparison.h). Each case runs the generator as the
// program it is.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "picture_comparison.h"
#include "shell_script.h"
#include "test_files.h"

namespace {

constexpr const char* kDejaVuFolder = "/usr/share/fonts/truetype/dejavu/";

// fonts-dejavu-core's files; the italic and oblique faces, and the condensed ones, come with
// fonts-dejavu-extra.
std::vector<std::string> CoreFiles() {
  return {"DejaVuSans.ttf",          "DejaVuSans-Bold.ttf", "DejaVuSansMono.ttf",
          "DejaVuSansMono-Bold.ttf", "DejaVuSerif.ttf",     "DejaVuSerif-Bold.ttf"};
}

// Every DejaVu file of the machine but one, so that fontconfig gives the condensed face of the
// same family, weight and slant in its place.
std::vector<std::string> EveryFileBut(const std::string& leftOut) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(kDejaVuFolder))
    if (entry.path().filename() != leftOut) names.push_back(entry.path().filename().string());
  return names;
}

// A fontconfig file that knows the DejaVu files named and no other font. Under the machine's own
// rules fontconfig slants a roman file in place of a missing italic face; the rules may also name
// font folders, which are dropped again.
class DejaVuFilesOnly {
 public:
  DejaVuFilesOnly(const std::vector<std::string>& files, bool machineRules) {
    const std::string fonts = folder_.File("fonts");
    std::filesystem::create_directory(fonts);
    for (const std::string& name : files)
      std::filesystem::create_symlink(kDejaVuFolder + name, fonts + "/" + name);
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
  TempFolder folder_{"morvants-dejavu-files-"};
};

struct GeneratorRun {
  int exitCode;        // -1 when it did not exit by itself
  std::string errors;  // what it wrote on stderr
};

// A path as one word of a shell command.
std::string Quoted(const std::string& path) { return "'" + path + "'"; }

// Runs the generator into `outputFolder` until it ends, with `settings` ("NAME=value ...") in its
// environment; ctest's timeout bounds the wait. Its HOME and XDG folders are empty ones of its own,
// so that no font or fontconfig setting of the user's reaches it. A sanitized generator runs
// without leak detection, which would report the configuration that fontconfig keeps till the end.
GeneratorRun RunGenerator(const std::string& outputFolder, const std::string& settings = "") {
  const TempFolder home("morvants-generator-home-");
  const TempFolder logs("morvants-generator-");
  const std::string errorsFile = logs.File("stderr");
  ShellScript run(
      "HOME=" + Quoted(home.Path()) + " XDG_CONFIG_HOME=" + Quoted(home.File(".config")) +
      " XDG_CACHE_HOME=" + Quoted(home.File(".cache")) +
      " XDG_DATA_HOME=" + Quoted(home.File(".local/share")) +
      " ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" " + settings + " " +
      Quoted(MAKE_IMAGES_PROGRAM) + " " + Quoted(outputFolder) + " 2>" + Quoted(errorsFile));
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

struct FaceCase {
  const char* name;
  // The DejaVu files fontconfig knows: every one but this file, or fonts-dejavu-core's where null.
  const char* everyFileBut;
  bool machineRules;
  std::vector<std::string> missing;  // the faces the generator asks for that these files lack
};

void PrintTo(const FaceCase& row, std::ostream* out) { *out << row.name; }

const FaceCase kFaceCases[] = {
    {"CoreFilesAlone", nullptr, false, {"DejaVu Sans Bold Italic", "DejaVu Serif Bold Italic"}},
    {"CoreFilesUnderTheMachinesRules",
     nullptr,
     true,
     {"DejaVu Sans Bold Italic", "DejaVu Serif Bold Italic"}},
    {"CondensedInPlaceOfSansBold", "DejaVuSans-Bold.ttf", true, {"DejaVu Sans Bold"}},
    {"CondensedInPlaceOfSerifBoldItalic",
     "DejaVuSerif-BoldItalic.ttf",
     true,
     {"DejaVu Serif Bold Italic"}},
};

class PictureGeneratorMissingFaceTest : public testing::TestWithParam<FaceCase> {};

TEST_P(PictureGeneratorMissingFaceTest, NamesEachMissingFaceOnceAndWritesNoPicture) {
  const FaceCase& row = GetParam();
  const DejaVuFilesOnly fonts(row.everyFileBut ? EveryFileBut(row.everyFileBut) : CoreFiles(),
                              row.machineRules);
  const TempFolder output("morvants-pictures-");
  const GeneratorRun run = RunGenerator(output.Path(), "FONTCONFIG_FILE=" + Quoted(fonts.file()));
  EXPECT_GT(run.exitCode, 0) << run.errors;
  EXPECT_EQ(Occurrences(run.errors, " is not installed "), row.missing.size()) << run.errors;
  for (const std::string& face : row.missing) {
    const std::string named = '"' + face + '"';
    EXPECT_EQ(Occurrences(run.errors, named), 1u) << named << " in:\n" << run.errors;
  }
  EXPECT_TRUE(FileNames(output.Path()).empty());
}

INSTANTIATE_TEST_SUITE_P(DejaVuFiles, PictureGeneratorMissingFaceTest,
                         testing::ValuesIn(kFaceCases),
                         [](const testing::TestParamInfo<FaceCase>& info) {
                           return info.param.name;
                         });

TEST(PictureGeneratorTest, WithEveryFaceMakesDataAgain) {
  const TempFolder output("morvants-pictures-");
  const GeneratorRun run = RunGenerator(output.Path());
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const std::string data = MORVANTS_SOURCE_DIR "/Data";
  ASSERT_EQ(FileNames(output.Path()), FileNames(data));
  for (const std::string& name : FileNames(data))
    EXPECT_EQ(HowPictureStrays(ReadWhole(output.File(name)), ReadWhole(data + "/" + name)), "")
        << name << " strays from Data/" << name;
}

}  // namespace
