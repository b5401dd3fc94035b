#include "wayland_server.h"

#include <X11/Xlib.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "picture_search.h"
#include "server_process.h"
#include "window_manager_probe.h"

using namespace std::chrono_literals;

namespace {

// How a compositor tells which of two windows it shows above the other.
enum class StackingAccount { kOutputPicture, kStackingList };

struct CompositorCommand {
  const char* name;
  const char* packages;  // what must be installed to run it
  std::vector<const char*> arguments;
  // What the compositor's log says once Xwayland listens: the display number follows.
  const char* listening;
  // The start of the name of the file in the runtime folder with the cookie Xwayland asks
  // for; null when it asks for none.
  const char* authorityPrefix;
  StackingAccount stacking;
};

// Each runs headless, with one output at the size users of the show have. weston's --debug lets
// its screenshooter take pictures of the output.
const CompositorCommand& CommandFor(Compositor compositor) {
  static const CompositorCommand kWeston{"weston",
                                         "weston and xwayland",
                                         {"weston", "--backend=headless-backend.so", "--use-pixman",
                                          "--xwayland", "--width=1024", "--height=768", "--debug"},
                                         "xserver listening on display :",
                                         nullptr,
                                         StackingAccount::kOutputPicture};
  // mutter needs a session bus; dbus-run-session gives it one of its own.
  static const CompositorCommand kMutter{"mutter",
                                         "mutter, xwayland and dbus-daemon",
                                         {"dbus-run-session", "--", "mutter", "--wayland",
                                          "--headless", "--virtual-monitor", "1024x768"},
                                         "Using public X11 display :",
                                         ".mutter-Xwaylandauth.",
                                         StackingAccount::kStackingList};
  return compositor == Compositor::kWeston ? kWeston : kMutter;
}

// The display number the log gives, empty while it gives none.
std::string ListeningDisplay(const std::string& log, const char* listening) {
  const size_t at = log.find(listening);
  if (at == std::string::npos) return "";
  const size_t start = at + std::string(listening).size();
  return log.substr(start, log.find_first_not_of("0123456789", start) - start);
}

// The first file in `folder` whose name starts with `prefix` and does not end with `notEnding`;
// empty when there is none.
std::string FileIn(const std::string& folder, const std::string& prefix,
                   const std::string& notEnding = "") {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    const bool endsSo =
        !notEnding.empty() && name.size() >= notEnding.size() &&
        name.compare(name.size() - notEnding.size(), notEnding.size(), notEnding) == 0;
    if (name.rfind(prefix, 0) == 0 && !endsSo) return entry.path().string();
  }
  return "";
}

// How many processes of the group have not ended; one that has ended but is not reaped yet does
// not count.
int LiveMembers(pid_t group) {
  int live = 0;
  for (const ProcessStatus& process : ProcessTable())
    live += process.group == group && process.state != 'Z';
  return live;
}

}  // namespace

WaylandServer::WaylandServer(Compositor compositor)
    : compositor_(compositor), folder_("morvants-wayland-") {
  if (!Start()) Stop();
}

WaylandServer::~WaylandServer() { Stop(); }

bool WaylandServer::Start() {
  const CompositorCommand& command = CommandFor(compositor_);
  const std::string name = command.name;
  const std::string runtime = folder_.File("runtime"), output = folder_.File("output");
  if (mkdir(runtime.c_str(), 0700) != 0) {
    failure_ = "no runtime folder for " + name;
    return false;
  }
  group_ = fork();
  if (group_ == 0) {
    // A group of its own, so that ending it ends Xwayland, the session bus and the helpers
    // the compositor starts, whichever of them outlives the others.
    setpgid(0, 0);
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                                 "XAUTHORITY", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP"})
      unsetenv(variable);
    // Sockets, settings and caches of its own, not those of whoever runs the tests.
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    setenv("HOME", folder_.Path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", folder_.File("config").c_str(), 1);
    setenv("XDG_CACHE_HOME", folder_.File("cache").c_str(), 1);
    setenv("XDG_DATA_HOME", folder_.File("data").c_str(), 1);
    OutputTo(output);
    std::vector<char*> argv;
    for (const char* argument : command.arguments) argv.push_back(const_cast<char*>(argument));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(kCannotRun);
  }
  setpgid(group_, group_);  // whichever of the two runs first

  std::string number;
  int status = 0;
  bool ended = false;
  WaitUntil(
      [&] {
        ended = Ended(group_, &status);
        number = ListeningDisplay(ReadWhole(output), command.listening);
        return ended || !number.empty();
      },
      kPatience, 50ms);
  if (ended) {
    group_ = 0;
    failure_ = CouldNotRun(status)
                   ? name + " could not be run: are " + command.packages + " installed?"
                   : name + " ended at once; its output ends:" + EndOfLog(output);
    return false;
  }
  if (number.empty()) {
    failure_ = name + " started no Xwayland; its output ends:" + EndOfLog(output);
    return false;
  }
  const std::string authorityFile =
      command.authorityPrefix ? FileIn(runtime, command.authorityPrefix) : "";
  if (command.authorityPrefix && authorityFile.empty()) {
    failure_ = name + " left no cookie for Xwayland in " + runtime;
    return false;
  }
  if (!Connect(":" + number, authorityFile)) {
    failure_ = "Xwayland of " + name + " on :" + number +
               " does not accept connections; the output ends:" + EndOfLog(output);
    return false;
  }
  ManagementProbe probe(display());
  if (!WaitUntil([&] { return probe.Managed(); }, kPatience, 50ms)) {
    failure_ = name + " does not manage X windows; its output ends:" + EndOfLog(output);
    return false;
  }
  return true;
}

void WaylandServer::Stop() {
  Disconnect();
  if (group_ <= 0) return;
  // The compositor ends its clients and Xwayland, and mutter's session bus ends with the group.
  // The leader is reaped last, so that the group's number cannot pass to another while what is
  // left of it is killed.
  kill(-group_, SIGTERM);
  WaitUntil([&] { return LiveMembers(group_) == 0; }, 5s, 20ms);
  kill(-group_, SIGKILL);
  waitpid(group_, nullptr, 0);
  group_ = 0;
}

Screenshot WaylandServer::OutputPicture() {
  const std::string runtime = folder_.File("runtime"), pictures = folder_.File("pictures");
  std::filesystem::remove_all(pictures);
  std::filesystem::create_directory(pictures);
  const pid_t screenshooter = fork();
  if (screenshooter == 0) {
    // It writes its picture into the working directory.
    if (chdir(pictures.c_str()) != 0) _exit(kCannotRun);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    setenv("WAYLAND_DISPLAY", FileIn(runtime, "wayland-", ".lock").c_str(), 1);
    OutputTo(folder_.File("screenshooter-output"));
    execlp("weston-screenshooter", "weston-screenshooter", static_cast<char*>(nullptr));
    _exit(kCannotRun);
  }
  int status = 0;
  waitpid(screenshooter, &status, 0);
  const std::string picture = FileIn(pictures, "");
  return picture.empty() ? Screenshot{} : ReadPng(picture);
}

bool WaylandServer::waitUntilShownAbove(const WindowInfo& upper, const WindowInfo& lower) {
  return WaitUntil([&] { return showsAbove(upper, lower).value_or(false); }, kPatience, 100ms);
}

std::optional<bool> WaylandServer::showsAboveOnceTakenIn(const WindowInfo& upper,
                                                         const WindowInfo& lower) {
  std::optional<bool> above;
  if (CommandFor(compositor_).stacking == StackingAccount::kStackingList) {
    WaitUntil([&] { return (above = showsAbove(upper, lower)).has_value(); }, kPatience, 100ms);
    return above;
  }
  // weston repaints the output for each picture it is asked for, but what a window draws reaches
  // it through Xwayland in Xwayland's own time: a picture that differs from one taken after
  // `upper` drew comes from a frame that Xwayland passed on later.
  const Screenshot drawn = OutputPicture();
  WaitUntil(
      [&] {
        const Screenshot output = OutputPicture();
        return output.rgb != drawn.rgb &&
               (above = pictureShowsAbove(output, upper, lower)).has_value();
      },
      kPatience, 100ms);
  return above;
}

std::optional<bool> WaylandServer::showsAbove(const WindowInfo& upper, const WindowInfo& lower) {
  if (CommandFor(compositor_).stacking == StackingAccount::kStackingList) {
    // Bottom first.
    const std::vector<long> stack =
        LongProperty(display(), DefaultRootWindow(display()), "_NET_CLIENT_LIST_STACKING");
    const auto upperAt = std::find(stack.begin(), stack.end(), static_cast<long>(upper.id));
    const auto lowerAt = std::find(stack.begin(), stack.end(), static_cast<long>(lower.id));
    if (upperAt == stack.end() || lowerAt == stack.end()) return std::nullopt;
    return upperAt > lowerAt;
  }
  return pictureShowsAbove(OutputPicture(), upper, lower);
}

std::optional<bool> WaylandServer::pictureShowsAbove(const Screenshot& output,
                                                     const WindowInfo& upper,
                                                     const WindowInfo& lower) {
  // Where `upper` lies above `lower`, the output shows the whole of what `upper` draws inside
  // `lower`. weston may show a window elsewhere than its X position says, so the picture is
  // looked for anywhere there.
  const Screenshot own = ScreenshotOf(display(), upper);
  if (output.rgb.empty() || !LooksDrawn(own)) return std::nullopt;
  return ContainsPicture(output, lower, own);
}
