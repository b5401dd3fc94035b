// The file-open path with the dialog replaced by a script: the test decides what the user
// picks and sees the record the dialog was given.
#include "asc/open_asc_file.h"

#include <unistd.h>

#include <optional>
#include <string>

#include "asc_fixture.h"
#include "platform/win32_open_file.h"
#include "shell/window_handle.h"

namespace {

struct DialogScript {
  int calls = 0;
  OPENFILENAMEA record = {};
  std::string filterBytes;  // the filter list up to and including its closing NUL
  std::string initialDir, file, fileTitle;
  // Empty: the user cancels. Otherwise the folder and name picked, and the full path that
  // the dialog reports; the reader must not rely on the latter.
  std::string pickFolder, pickName, reportedPath;
};

DialogScript dialog;

class OpenAscFileTest : public AscSceneTest {
 protected:
  void SetUp() override {
    AscSceneTest::SetUp();
    dialog = DialogScript();
    useDefaultAscFile = 1;
  }
  void TearDown() override {
    useDefaultAscFile = 1;
    hWnd = nullptr;
    AscSceneTest::TearDown();
  }

  // Works from a fresh folder holding the cube as the default file; returns that file's path.
  std::string WorkInFolderWithTheDefaultFile() {
    folder_.emplace("morvants-asc-");
    const std::string defaultFile = folder_->File("Pelux.ASC");
    WriteWhole(defaultFile, ReadWhole(FixturePath("cube.asc")));
    inFolder_.emplace(folder_->Path());
    return defaultFile;
  }

 private:
  // Members are destroyed in reverse order, so the working directory is given back before
  // the folder is removed.
  std::optional<TempFolder> folder_;
  std::optional<WorkingDirectory> inFolder_;
};

TEST_F(OpenAscFileTest, DefaultFileIsReadFromTheWorkingDirectoryWithoutADialog) {
  WorkInFolderWithTheDefaultFile();
  OpenAscFile();
  EXPECT_EQ(dialog.calls, 0);
  EXPECT_TRUE(reports.empty());
  ASSERT_EQ(ascObjectCount, 1);
  EXPECT_EQ(ascObjects[0].faceCount, 12);
}

TEST_F(OpenAscFileTest, MissingDefaultFileIsReportedOnceAndEmptiesTheScene) {
  const std::string defaultFile = WorkInFolderWithTheDefaultFile();
  OpenAscFile();
  ASSERT_EQ(ascObjectCount, 1);
  std::filesystem::remove(defaultFile);
  OpenAscFile();
  EXPECT_EQ(reports, kOneOpenError);
  EXPECT_TRUE(CopyScene().empty);
}

TEST_F(OpenAscFileTest, DialogIsAskedForAnAsciiFileFromTheWorkingDirectory) {
  useDefaultAscFile = 0;
  int owner = 0;
  hWnd = reinterpret_cast<HWND>(&owner);
  OpenAscFile();
  ASSERT_EQ(dialog.calls, 1);
  const OPENFILENAMEA& record = dialog.record;
  EXPECT_EQ(record.lStructSize, sizeof(OPENFILENAMEA));
  EXPECT_EQ(record.hwndOwner, hWnd);
  EXPECT_EQ(record.hInstance, nullptr);
  EXPECT_EQ(dialog.filterBytes, std::string("ASCII\0*.ASC\0\0", 13));
  EXPECT_EQ(record.lpstrCustomFilter, nullptr);
  EXPECT_EQ(record.nMaxCustFilter, 0u);
  EXPECT_EQ(record.nFilterIndex, 1u);
  EXPECT_EQ(dialog.file, "");
  EXPECT_EQ(record.nMaxFile, 255u);
  EXPECT_EQ(dialog.fileTitle, "");
  EXPECT_EQ(record.nMaxFileTitle, 255u);
  EXPECT_EQ(dialog.initialDir, ".");
  EXPECT_STREQ(record.lpstrTitle, "Obrir arxiu ASCII (ASC)");
  EXPECT_EQ(record.Flags, 0x21804u);
  EXPECT_EQ(record.nFileOffset, 0);
  EXPECT_EQ(record.nFileExtension, 0);
  EXPECT_EQ(record.lpstrDefExt, nullptr);
  EXPECT_EQ(record.lCustData, 0);
  EXPECT_EQ(record.lpfnHook, nullptr);
  EXPECT_EQ(record.lpTemplateName, nullptr);
}

TEST_F(OpenAscFileTest, CancelledDialogKeepsTheLoadedScene) {
  WorkInFolderWithTheDefaultFile();
  OpenAscFile();
  SceneCopy cube = CopyScene();
  useDefaultAscFile = 0;
  OpenAscFile();
  EXPECT_EQ(dialog.calls, 1);
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(CopyScene() == cube);
}

TEST_F(OpenAscFileTest, FilePickedElsewhereIsOpenedByItsBareName) {
  TempFolder start("morvants-asc-"), elsewhere("morvants-asc-");
  WriteWhole(elsewhere.File("car.asc"), ReadWhole(FixturePath("mixed_crlf.asc")));
  WorkingDirectory inStart(start.Path());
  useDefaultAscFile = 0;
  dialog.pickFolder = elsewhere.Path();
  dialog.pickName = "car.asc";
  dialog.reportedPath = "/nowhere/car.asc";
  OpenAscFile();
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(ascObjectCount, 3);
}

}  // namespace

// Records the request, then answers as the user's script says, as the real dialog would:
// names written and the working directory moved to the picked file's folder.
BOOL GetOpenFileNameA(OPENFILENAMEA* record) {
  ++dialog.calls;
  dialog.record = *record;
  const char* end = record->lpstrFilter;
  while (*end) end += std::strlen(end) + 1;
  dialog.filterBytes.assign(record->lpstrFilter, end + 1);
  dialog.initialDir = record->lpstrInitialDir;
  dialog.file = record->lpstrFile;
  dialog.fileTitle = record->lpstrFileTitle;
  if (dialog.pickName.empty()) return FALSE;
  if (chdir(dialog.pickFolder.c_str()) != 0) return FALSE;
  std::strcpy(record->lpstrFile, dialog.reportedPath.c_str());
  std::strcpy(record->lpstrFileTitle, dialog.pickName.c_str());
  return TRUE;
}
