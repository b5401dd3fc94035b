// How long the full-screen show stands mapped before its first frame: from the program's map of
// its full-screen window to the end of its first swap, on the desktops of the tests (a private
// Xorg under openbox, twm, the tests' tiling window manager, or none; weston and mutter through
// Xwayland), a few starts on each, with the least, the median and the most. The program itself
// is unchanged: a preloaded shim (start_log_shim.cpp) notes both moments. Start it from the
// repository root; it needs what the end-to-end tests need.
#include <signal.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop_server.h"
#include "show_harness.h"
#include "wayland_server.h"

namespace {

constexpr int kStarts = 5;

struct Desktop {
  const char* name;
  std::function<std::unique_ptr<XServer>()> start;
};

const Desktop kDesktops[] = {
    {"Xorg, openbox", [] { return std::make_unique<DesktopServer>(); }},
    {"Xorg, twm",
     [] { return std::make_unique<DesktopServer>(Monitors::kOne, WindowManager::kTwm); }},
    {"Xorg, no window manager",
     [] { return std::make_unique<DesktopServer>(Monitors::kOne, WindowManager::kNone); }},
    {"Xorg, tiling window manager",
     [] { return std::make_unique<DesktopServer>(Monitors::kOne, WindowManager::kTiling); }},
    {"weston", [] { return std::make_unique<WaylandServer>(Compositor::kWeston); }},
    {"mutter", [] { return std::make_unique<WaylandServer>(Compositor::kMutter); }},
};

// The last map the program noted before its first swap, to that swap, in milliseconds; nullopt
// while the log holds no swap.
std::optional<double> MapToFirstFrameMs(const std::string& logPath) {
  std::ifstream log(logPath);
  std::string what;
  long long nanoseconds = 0, lastMap = -1;
  while (log >> what >> nanoseconds) {
    if (what == "map") lastMap = nanoseconds;
    if (what == "swap" && lastMap >= 0) return (nanoseconds - lastMap) / 1e6;
  }
  return std::nullopt;
}

// Starts the show in full screen with the shim preloaded, waits for its first frame and ends it
// as the user's SIGTERM would; nullopt when no first frame came.
std::optional<double> TimeOneStart(const XServer& desktop) {
  const TempFolder folder("morvants-start-log-");
  const std::string logPath = folder.File("start.log");
  // Only the program inherits these: the desktop runs already, and nothing else is started
  // before they are taken away again.
  setenv("LD_PRELOAD", MORVANTS_START_LOG_SHIM, 1);
  setenv("MORVANTS_START_LOG", logPath.c_str(), 1);
  ShowProcess show(desktop);
  unsetenv("LD_PRELOAD");
  unsetenv("MORVANTS_START_LOG");
  std::optional<double> ms;
  if (StartFullScreen(show))
    WaitUntil([&] { return (ms = MapToFirstFrameMs(logPath)).has_value() || !show.running(); },
              kPatience);
  show.sendSignal(SIGTERM);
  show.waitForExit();
  return ms;
}

void PrintRow(const char* name, std::vector<double> ms, int failed) {
  std::sort(ms.begin(), ms.end());
  if (ms.empty()) {
    std::printf("%-30s %8s %8s %8s   no first frame in %d starts\n", name, "-", "-", "-", failed);
    return;
  }
  std::printf("%-30s %8.1f %8.1f %8.1f", name, ms.front(), ms[ms.size() / 2], ms.back());
  if (failed) std::printf("   (%d starts without a first frame)", failed);
  std::printf("\n");
}

}  // namespace

int main() {
  // A sanitized program tolerates the shim ahead of its runtime.
  setenv("ASAN_OPTIONS", "detect_leaks=0:verify_asan_link_order=0", 1);
  std::printf("From the full-screen window's map to the show's first frame, ms (%d starts)\n",
              kStarts);
  std::printf("%-30s %8s %8s %8s\n", "desktop", "least", "median", "most");
  for (const Desktop& row : kDesktops) {
    const std::unique_ptr<XServer> desktop = row.start();
    if (!desktop->ok()) {
      std::printf("%-30s could not start: %s\n", row.name, desktop->failure().c_str());
      continue;
    }
    std::vector<double> ms;
    int failed = 0;
    for (int start = 0; start < kStarts; ++start) {
      if (const std::optional<double> one = TimeOneStart(*desktop))
        ms.push_back(*one);
      else
        ++failed;
    }
    PrintRow(row.name, ms, failed);
  }
}
