// Another client destroys the show's window, windowed or full screen, even behind a modal box:
// the show ends as its close box ends it, with status 0, the display's own layout given back by
// the program itself and no process left, and each X error that its last requests met is told
// once, not every frame.
#include <gtest/gtest.h>

// After GoogleTest: Xlib's macros (None, Bool) would clash with its names.
#include <X11/Xlib.h>

#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "desktop_server.h"
#include "mode_guard.h"
#include "monitor_layout.h"
#include "show_harness.h"

namespace {

struct ShowStart {
  const char* name;
  bool fullScreen;
  // Started without its music, the show's window is destroyed behind the box that reports it:
  // a modal box that the close box cannot get past.
  bool behindABox;
};

void PrintTo(const ShowStart& row, std::ostream* out) { *out << row.name; }

// What the program wrote on stderr, line by line, and whether a line came twice.
struct WrittenLines {
  std::vector<std::string> lines;
  bool repeated = false;

  explicit WrittenLines(const std::string& text) {
    std::istringstream in(text);
    std::set<std::string> seen;
    for (std::string line; std::getline(in, line);) {
      repeated |= !seen.insert(line).second;
      lines.push_back(line);
    }
  }

  // The first few lines and how many there are: enough to see a flood without printing it.
  friend std::ostream& operator<<(std::ostream& out, const WrittenLines& written) {
    out << written.lines.size() << " lines on stderr";
    for (size_t i = 0; i < written.lines.size() && i < 6; ++i) out << "\n  " << written.lines[i];
    return out;
  }
};

// A window's last frames may meet an error or two of the drawing requests that name it; a few
// lines, each told once.
constexpr size_t kFewLines = 4;

class WindowDestroyedByAnotherClient : public ShowOnDesktopTest<DesktopServer>,
                                       public testing::WithParamInterface<ShowStart> {};

TEST_P(WindowDestroyedByAnotherClient, EndsTheShowAndGivesTheLayoutBack) {
  const ShowStart& row = GetParam();
  const std::optional<MonitorLayout> before = ReadMonitorLayout(desktop.name());
  ASSERT_TRUE(before) << "the monitors' layout cannot be read";
  const PicturesWithoutMusic pictures;
  ASSERT_TRUE(pictures.linked);
  ShowOptions options = row.behindABox ? pictures.Options() : ShowOptions{};
  options.captureStderr = true;
  Start(options);
  auto demo = row.fullScreen ? StartFullScreen(*show) : StartWindowed(*show);
  ASSERT_TRUE(demo) << "no demo window; " << WrittenLines(show->stderrText());
  SoughtWindow box;
  if (row.behindABox) {
    box = show->waitForMessageBox("Error", "Can't play the file");
    ASSERT_TRUE(box) << "no report of the missing music: " << box.lastSeen;
  } else {
    ASSERT_TRUE(WaitUntilTheIntroShows(*show, desktop.display(), *demo));
  }
  if (row.fullScreen) {
    const std::optional<MonitorLayout> during = ReadMonitorLayout(desktop.name());
    ASSERT_TRUE(during && during->width == 800 && during->height == 600)
        << "the show did not take its mode";
    // Only the program's own shutdown may give the mode back.
    ASSERT_TRUE(EndTheModeGuard(*show, desktop.name())) << "the guard did not end";
  }

  XDestroyWindow(desktop.display(), demo->id);
  XSync(desktop.display(), False);
  if (box) {
    // The show's shutdown runs behind the box, which stays to be answered.
    EXPECT_TRUE(WaitUntil([&] { return ReadMonitorLayout(desktop.name()) == before; }, kPatience))
        << "the layout did not come back while the box was up";
    show->typeKeys(*box, "Return");
  }
  const std::optional<int> status = show->waitForExit();
  ASSERT_TRUE(status) << "the program runs on without its window; "
                      << WrittenLines(show->stderrText());
  EXPECT_EQ(*status, 0);
  // The program gives the layout back before it ends.
  const std::optional<MonitorLayout> after = ReadMonitorLayout(desktop.name());
  ASSERT_TRUE(after) << "the monitors' layout cannot be read after the show";
  EXPECT_EQ(*after, *before);
  EXPECT_TRUE(NoProgramProcessWithin(desktop.name(), std::chrono::milliseconds(0)));
  const WrittenLines written(show->stderrText());
  EXPECT_FALSE(written.repeated) << written;
  EXPECT_LE(written.lines.size(), kFewLines) << written;
}

INSTANTIATE_TEST_SUITE_P(Desktop, WindowDestroyedByAnotherClient,
                         testing::Values(ShowStart{"Windowed", false, false},
                                         ShowStart{"FullScreen", true, false},
                                         ShowStart{"FullScreenBehindABox", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
