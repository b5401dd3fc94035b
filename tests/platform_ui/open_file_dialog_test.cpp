// The open-file dialog on the real chooser, driven by xdotool from a process of its own
// while the chooser runs its loop.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/win32_open_file.h"
#include "private_display.h"

extern char** environ;

namespace {

const char kTitle[] = "Obrir arxiu ASCII (ASC)";

// The chooser records each pick among the user's recent files; here it keeps them in a
// folder of the test's own.
class RecentFilesFolder : public testing::Environment {
 public:
  void SetUp() override {
    char pattern[] = "/tmp/morvants-recent-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    path = pattern;
    setenv("XDG_DATA_HOME", path.c_str(), 1);
  }
  void TearDown() override { std::filesystem::remove_all(path); }

 private:
  std::string path;
};

testing::Environment* const recentFilesFolder =
    testing::AddGlobalTestEnvironment(new RecentFilesFolder);

// Runs a shell command in the background; the destructor waits for it.
class Background {
 public:
  explicit Background(const std::string& command) {
    const char* argv[] = {"sh", "-c", command.c_str(), nullptr};
    if (posix_spawnp(&child, "sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
      child = -1;
  }
  ~Background() {
    if (child > 0) waitpid(child, nullptr, 0);
  }

 private:
  pid_t child = -1;
};

// Waits for the chooser, focuses it, then sends `keys` (xdotool arguments).
std::string DriveChooser(const std::string& keys) {
  return std::string("w=$(xdotool search --sync --onlyvisible --name '^Obrir arxiu ASCII' | ") +
         "tail -n 1) && sleep 1 && xdotool windowfocus --sync $w && sleep 0.5 && xdotool " + keys;
}

class OpenFileDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/morvants-open-XXXXXX";
    root = mkdtemp(pattern);
    std::filesystem::create_directory(root + "/start");
    std::filesystem::create_directory(root + "/models");
    std::ofstream(root + "/models/car.asc") << "@\n";
    ASSERT_NE(getcwd(saved, sizeof saved), nullptr);
    ASSERT_EQ(chdir((root + "/start").c_str()), 0);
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
  void TearDown() override {
    EXPECT_EQ(chdir(saved), 0);
    std::filesystem::remove_all(root);
  }

  // Runs the dialog while `keys` answer it; a chooser that never closes ends the program.
  BOOL RunDialog(const std::string& keys) {
    Background driver(DriveChooser(keys));
    alarm(60);
    BOOL result = GetOpenFileNameA(&record);
    alarm(0);
    return result;
  }

  std::string WorkingDirectory() const { return std::filesystem::current_path().string(); }

  std::string root;
  char saved[PATH_MAX];
  char file[256] = "untouched";
  char fileTitle[256] = "untouched";
  OPENFILENAMEA record = {};
};

TEST_F(OpenFileDialogTest, PickInAnotherFolderGivesBothNamesAndMovesThere) {
  std::string path = root + "/models/car.asc";
  ASSERT_TRUE(RunDialog("type --delay 30 '" + path + "' && sleep 0.5 && xdotool key Return"));
  EXPECT_STREQ(file, path.c_str());
  EXPECT_STREQ(fileTitle, "car.asc");
  EXPECT_EQ(WorkingDirectory(), root + "/models");
}

TEST_F(OpenFileDialogTest, NameThatDoesNotFitIsNoPick) {
  record.nMaxFileTitle = 7;  // "car.asc" needs 8 with its zero
  std::string path = root + "/models/car.asc";
  EXPECT_FALSE(RunDialog("type --delay 30 '" + path + "' && sleep 0.5 && xdotool key Return"));
  EXPECT_STREQ(file, "untouched");
  EXPECT_STREQ(fileTitle, "untouched");
  EXPECT_EQ(WorkingDirectory(), root + "/start");
}

TEST_F(OpenFileDialogTest, EscapeCancelsAndChangesNothing) {
  EXPECT_FALSE(RunDialog("key Escape"));
  EXPECT_STREQ(file, "untouched");
  EXPECT_STREQ(fileTitle, "untouched");
  EXPECT_EQ(WorkingDirectory(), root + "/start");
}

TEST_F(OpenFileDialogTest, RecordOfAnotherSizeIsRefusedWithoutADialog) {
  record.lStructSize = 76 + 12;
  EXPECT_FALSE(GetOpenFileNameA(&record));
  EXPECT_STREQ(file, "untouched");
}

}  // namespace
