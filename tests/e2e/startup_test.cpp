// The program as a user meets it: the launcher, the demo window, the display-mode question,
// the ways out and the reports of a failed set-up.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "dialog_clicks.h"
#include "private_fonts.h"
#include "show_harness.h"

namespace {

enum class LauncherAction { Return, Escape, ClickOk, FullscreenThenReturn };

void Answer(ShowProcess& show, const WindowInfo& launcher, LauncherAction action) {
  switch (action) {
    case LauncherAction::Return:
      show.typeKeys(launcher, "Return");
      break;
    case LauncherAction::Escape:
      show.typeKeys(launcher, "Escape");
      break;
    case LauncherAction::ClickOk:
      ClickOnLauncher(show, launcher, LauncherControl::kOk);
      break;
    case LauncherAction::FullscreenThenReturn:
      ChooseFullScreen(show, launcher);
      break;
  }
}

struct LauncherCase {
  const char* name;
  LauncherAction action;
  bool asksForFullScreen;
  // The family the program's sans-serif faces take (private_fonts.h); the machine's own when null.
  const char* sansSerif = nullptr;
};

// Nimbus Sans (fonts-urw-base35) has a lower line height than DejaVu Sans or Noto Sans, so the
// launcher's controls stand elsewhere than under either.
constexpr char kNimbusSans[] = "Nimbus Sans";

// A failing case names itself instead of showing its bytes.
void PrintTo(const LauncherCase& launcherCase, std::ostream* out) { *out << launcherCase.name; }

class LauncherWaysOut : public ::testing::TestWithParam<LauncherCase> {};

// Every way out of the launcher starts the show, whatever font it is laid out in; only the
// full-screen choice asks the display for a mode, which a plain Xvfb refuses, so the user is
// asked to go windowed.
TEST_P(LauncherWaysOut, StartTheShowInTheChosenMode) {
  XvfbServer server;
  ASSERT_TRUE(server.ok());
  ShowOptions options;
  std::optional<PreferredSansSerif> fonts;
  if (const char* family = GetParam().sansSerif) {
    fonts.emplace(family);
    ASSERT_EQ(fonts->sansFamily(), family) << "fontconfig does not give the test's font";
    options.fontConfigFile = fonts->file();
  }
  ShowProcess show(server, options);
  auto launcher = show.waitForWindow(kLauncherTitle);
  ASSERT_TRUE(launcher) << "no launcher";
  Answer(show, *launcher, GetParam().action);
  if (GetParam().asksForFullScreen) {
    auto question = show.waitForMessageBox(
        "Qiro GL", "Mode no soportat per la tarja\nde video. Paso a mode Finestra?");
    ASSERT_TRUE(question) << "no display-mode question: " << question.lastSeen;
    show.typeKeys(*question, "Return");  // Enter is Yes
  }
  auto demo = show.waitForWindow(kDemoTitle);
  ASSERT_TRUE(demo) << "no demo window";
  EXPECT_EQ(demo->className, "OpenGL");
  EXPECT_EQ(demo->x, 0);
  EXPECT_EQ(demo->y, 0);
  EXPECT_EQ(demo->width, 800);
  EXPECT_EQ(demo->height, 600);
  show.typeKeys(*demo, "Escape");
  EXPECT_EQ(show.waitForExit(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Launcher, LauncherWaysOut,
    ::testing::Values(
        LauncherCase{"Return", LauncherAction::Return, false},
        LauncherCase{"Escape", LauncherAction::Escape, false},
        LauncherCase{"ClickOk", LauncherAction::ClickOk, false},
        LauncherCase{"FullscreenThenReturn", LauncherAction::FullscreenThenReturn, true},
        LauncherCase{"ClickOkInNimbusSans", LauncherAction::ClickOk, false, kNimbusSans},
        LauncherCase{"FullscreenThenReturnInNimbusSans", LauncherAction::FullscreenThenReturn, true,
                     kNimbusSans}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FullScreenRefused, AnsweringNoEndsWithoutADemoWindow) {
  XvfbServer server;
  ASSERT_TRUE(server.ok());
  ShowProcess show(server);
  auto launcher = show.waitForWindow(kLauncherTitle);
  ASSERT_TRUE(launcher);
  Answer(show, *launcher, LauncherAction::FullscreenThenReturn);
  auto question = show.waitForWindow("Qiro GL");
  ASSERT_TRUE(question);
  show.typeKeys(*question, "n");
  auto refusal = show.waitForMessageBox("ERROR", "a10!! :P");
  ASSERT_TRUE(refusal) << "no refusal box: " << refusal.lastSeen;
  show.typeKeys(*refusal, "Return");
  EXPECT_EQ(show.waitForExit(), 0);
  for (const WindowInfo& window : show.viewableWindows()) EXPECT_NE(window.title, kDemoTitle);
}

using DemoWindow = WindowedShowTest;

TEST_F(DemoWindow, CloseBoxEndsTheShow) {
  show.requestClose(*demo);
  EXPECT_EQ(show.waitForExit(), 0);
}

TEST_F(DemoWindow, KeysOtherThanEscapeDoNotEndTheShow) {
  show.typeKeys(*demo, "space a Return F1");
  EXPECT_FALSE(show.waitForExit(std::chrono::seconds(2)));
  show.typeKeys(*demo, "Escape");
  EXPECT_EQ(show.waitForExit(), 0);
}

// Without GLX no pixel format exists: the report waits for the user, then the program
// ends with exit code 0 and never shows its window.
TEST(SetUpFailure, MissingGlxIsReportedAndWaitsForTheUser) {
  XvfbServer server(ScreenOptions{1024, 768, 24, /*glx=*/false});
  ASSERT_TRUE(server.ok());
  ShowProcess show(server);
  auto launcher = show.waitForWindow(kLauncherTitle);
  ASSERT_TRUE(launcher);
  show.typeKeys(*launcher, "Return");
  auto report = show.waitForMessageBox("Error", "No sha trobat un Format de pixel adequat.");
  ASSERT_TRUE(report) << "no report: " << report.lastSeen;
  EXPECT_FALSE(show.waitForExit(std::chrono::seconds(2))) << "the report did not wait";
  show.typeKeys(*report, "Return");
  EXPECT_EQ(show.waitForExit(), 0);
}

// A display number with no server: no socket of that number exists.
std::string UnservedDisplay() {
  int number = 5000 + getpid() % 4000;
  while (access(("/tmp/.X11-unix/X" + std::to_string(number)).c_str(), F_OK) == 0) ++number;
  return ":" + std::to_string(number);
}

// No message box can be shown without a display, so the program says on the terminal, in one
// line, which display it tried and what to do, and ends as a failure.
TEST(SetUpFailure, NoDisplayIsToldOnTheTerminalAndEndsAsAFailure) {
  const std::string unserved = UnservedDisplay();
  const struct {
    const char* name;
    std::optional<std::string> display;
    std::string named;
  } cases[] = {{"a display with no server", unserved, "\"" + unserved + "\""},
               {"DISPLAY unset", std::nullopt, "DISPLAY is not set"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const FinishedRun run = RunWithoutAServer(c.display);
    ASSERT_TRUE(run.exitCode) << "the program did not end";
    EXPECT_NE(*run.exitCode, 0);
    EXPECT_LT(*run.exitCode, 128) << "ended by a signal";
    EXPECT_EQ(std::count(run.stderrText.begin(), run.stderrText.end(), '\n'), 1) << run.stderrText;
    EXPECT_NE(run.stderrText.find(c.named), std::string::npos) << run.stderrText;
    EXPECT_NE(run.stderrText.find("desktop session"), std::string::npos) << run.stderrText;
  }
}

// A program started with stdin, stdout and stderr closed (as some launchers start it) has them
// on /dev/null, so that nothing it opens takes their numbers: Mesa's note on stderr that
// vblank_mode overrides its default must go nowhere and change nothing.
TEST(ClosedStandardStreams, TheShowRunsOnUntilEscape) {
  XvfbServer server;
  ASSERT_TRUE(server.ok());
  ShowOptions options;
  options.standardStreamsClosed = true;
  ShowProcess show(server, options);
  auto demo = StartWindowed(show);
  ASSERT_TRUE(demo) << "no demo window";
  const std::string openFiles = "/proc/" + std::to_string(show.pid()) + "/fd/";
  for (const char* standard : {"0", "1", "2"}) {
    std::error_code unreadable;
    EXPECT_EQ(std::filesystem::read_symlink(openFiles + standard, unreadable).string(), "/dev/null")
        << "fd " << standard;
  }
  ASSERT_FALSE(show.waitForExit(std::chrono::seconds(4))) << "the show did not stay";
  show.typeKeys(*demo, "Escape");
  EXPECT_EQ(show.waitForExit(), 0);
}

// Without a sound card the program reports it in its own two boxes and plays on in silence;
// ALSA's own complaints must not reach the terminal. The display's pace keeps Mesa from
// noting on stderr that vblank_mode overrides its default.
TEST(SetUpFailure, MissingSoundCardIsReportedInBoxesOnly) {
  XvfbServer server;
  ASSERT_TRUE(server.ok());
  ShowOptions options;
  options.pace = SwapPace::kDisplay;
  options.sound = Sound::kNoCard;
  options.captureStderr = true;
  ShowProcess show(server, options);
  auto demo = StartWindowed(show);
  ASSERT_TRUE(demo) << "no demo window";
  for (const char* text : {"Can't initialize device", "Can't play the file"}) {
    auto box = show.waitForMessageBox("Error", text);
    ASSERT_TRUE(box) << "no box saying " << text << ": " << box.lastSeen;
    show.typeKeys(*box, "Return");
  }
  ASSERT_TRUE(show.waitForWindowGone("Error"));
  show.typeKeys(*demo, "Escape");
  EXPECT_EQ(show.waitForExit(), 0);
  EXPECT_EQ(show.stderrText(), "");
}

}  // namespace
