// The open-file dialog on the real chooser, driven by xdotool from a process of its own
// while the chooser runs its loop.
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/win32_open_file.h"
#include "private_display.h"
#include "tests/support/shell_script.h"
#include "tests/support/test_files.h"

namespace {

const char kTitle[] = "Obrir arxiu ASCII (ASC)";

// The chooser records each pick among the user's recent files; here it keeps them in a
// folder of the test's own.
class RecentFilesFolder : public testing::Environment {
 public:
  void SetUp() override {
    folder.emplace("morvants-recent-");
    setenv("XDG_DATA_HOME", folder->Path().c_str(), 1);
  }
  void TearDown() override { folder.reset(); }

 private:
  std::optional<TempFolder> folder;
};

testing::Environment* const recentFilesFolder =
    testing::AddGlobalTestEnvironment(new RecentFilesFolder);

// Waits for the chooser, focuses it, then sends `keys` (xdotool arguments).
std::string DriveChooser(const std::string& keys) {
  return std::string("w=$(xdotool search --sync --onlyvisible --name '^Obrir arxiu ASCII' | ") +
         "tail -n 1) && sleep 1 && xdotool windowfocus --sync $w && sleep 0.5 && xdotool " + keys;
}

class OpenFileDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(root + "/start");
    std::filesystem::create_directory(root + "/models");
    WriteWhole(root + "/models/car.asc", "@\n");
    inStart.emplace(root + "/start");
    record.lStructSize = sizeof record;
    record.lpstrFilter = "ASCII\0*.ASC\0";
    record.nFilterIndex = 1;
    record.lpstrFile = file;
    record.nMaxFile = sizeof file - 1;
    record.lpstrFileTitle = fileTitle;
    record.nMaxFileTitle = sizeof fileTitle - 1;
    record.lpstrInitialDir = ".";
    record.lpstrTitle = kTitle;
    record.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_NONETWORKBUTTON;
  }

  // Runs the dialog while `keys` answer it; a chooser that never closes ends the program.
  BOOL RunDialog(const std::string& keys) {
    ShellScript driver(DriveChooser(keys));
    alarm(60);
    BOOL result = GetOpenFileNameA(&record);
    alarm(0);
    return result;
  }

  std::string CurrentFolder() const { return std::filesystem::current_path().string(); }

  const TempFolder folder{"morvants-open-"};
  const std::string& root = folder.Path();
  std::optional<WorkingDirectory> inStart;  // left before the folder is removed
  char file[256] = "untouched";
  char fileTitle[256] = "untouched";
  OPENFILENAMEA record = {};
};

TEST_F(OpenFileDialogTest, PickInAnotherFolderGivesBothNamesAndMovesThere) {
  std::string path = root + "/models/car.asc";
  ASSERT_TRUE(RunDialog("type --delay 30 '" + path + "' && sleep 0.5 && xdotool key Return"));
  EXPECT_STREQ(file, path.c_str());
  EXPECT_STREQ(fileTitle, "car.asc");
  EXPECT_EQ(CurrentFolder(), root + "/models");
}

TEST_F(OpenFileDialogTest, NameThatDoesNotFitIsNoPick) {
  record.nMaxFileTitle = 7;  // "car.asc" needs 8 with its zero
  std::string path = root + "/models/car.asc";
  EXPECT_FALSE(RunDialog("type --delay 30 '" + path + "' && sleep 0.5 && xdotool key Return"));
  EXPECT_STREQ(file, "untouched");
  EXPECT_STREQ(fileTitle, "untouched");
  EXPECT_EQ(CurrentFolder(), root + "/start");
}

TEST_F(OpenFileDialogTest, EscapeCancelsAndChangesNothing) {
  EXPECT_FALSE(RunDialog("key Escape"));
  EXPECT_STREQ(file, "untouched");
  EXPECT_STREQ(fileTitle, "untouched");
  EXPECT_EQ(CurrentFolder(), root + "/start");
}

TEST_F(OpenFileDialogTest, RecordOfAnotherSizeIsRefusedWithoutADialog) {
  record.lStructSize = 76 + 12;
  EXPECT_FALSE(GetOpenFileNameA(&record));
  EXPECT_STREQ(file, "untouched");
}

}  // namespace
