#include "wayland_server.h"

#include <X11/Xlib.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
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
  // Whether it shows its output in a window of an X server of the test's own.
  bool inHostWindow;
};

// The size users of the show have, which each output has.
constexpr int kOutputWidth = 1024, kOutputHeight = 768;

// Each has one output unless weston is given more (WestonOutputs).
const CompositorCommand& CommandFor(Compositor compositor) {
  static const CompositorCommand kWeston{"weston",
                                         "weston, xwayland and xvfb",
                                         {"weston", "--backend=x11-backend.so", "--use-pixman",
                                          "--xwayland", "--width=1024", "--height=768"},
                                         "xserver listening on display :",
                                         nullptr,
                                         StackingAccount::kOutputPicture,
                                         true};
  // mutter needs a session bus; dbus-run-session gives it one of its own.
  static const CompositorCommand kMutter{"mutter",
                                         "mutter, xwayland and dbus-daemon",
                                         {"dbus-run-session", "--", "mutter", "--wayland",
                                          "--headless", "--virtual-monitor", "1024x768"},
                                         "Using public X11 display :",
                                         ".mutter-Xwaylandauth.",
                                         StackingAccount::kStackingList,
                                         false};
  return compositor == Compositor::kWeston ? kWeston : kMutter;
}

// weston's x11 backend shows each output in a window of its own, titled (_NET_WM_NAME only) with
// the output's name, "screen" and its number; weston lays the outputs left to right in that order.
std::string OutputWindowTitle(int output) {
  return "Weston Compositor - screen" + std::to_string(output);
}

// The display number the log gives, empty while it gives none.
std::string ListeningDisplay(const std::string& log, const char* listening) {
  const size_t at = log.find(listening);
  if (at == std::string::npos) return "";
  const size_t start = at + std::string(listening).size();
  return log.substr(start, log.find_first_not_of("0123456789", start) - start);
}

// The first file in `folder` whose name starts with `prefix`; empty when there is none.
std::string FileIn(const std::string& folder, const std::string& prefix) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.path().filename().string().rfind(prefix, 0) == 0) return entry.path().string();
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

// A window as an account names it: its title, and where X has it.
std::string Described(const WindowInfo& window) {
  std::ostringstream text;
  text << "\"" << window.title << "\" (" << window.width << " x " << window.height << " at "
       << window.x << ", " << window.y << ")";
  return text.str();
}

}  // namespace

WaylandServer::WaylandServer(Compositor compositor, WestonOutputs outputs)
    : compositor_(compositor),
      outputCount_(outputs == WestonOutputs::kTwo ? 2 : 1),
      folder_("morvants-wayland-") {
  if (!Start()) Stop();
}

WaylandServer::~WaylandServer() { Stop(); }

bool WaylandServer::Start() {
  const CompositorCommand& command = CommandFor(compositor_);
  const std::string name = command.name;
  const std::string runtime = folder_.File("runtime"), output = folder_.File("output");
  if (outputCount_ > 1 && !command.inHostWindow) {
    failure_ = name + " runs here with one output only";
    return false;
  }
  if (mkdir(runtime.c_str(), 0700) != 0) {
    failure_ = "no runtime folder for " + name;
    return false;
  }
  if (command.inHostWindow) {
    host_ = std::make_unique<XvfbServer>(
        ScreenOptions{kOutputWidth * outputCount_, kOutputHeight, 24, /*glx=*/false});
    if (!host_->ok()) {
      failure_ = "no X server for " + name + " to show its output on";
      return false;
    }
  }
  group_ = fork();
  if (group_ == 0) {
    EndWithTheTest();
    // A group of its own, so that ending it ends Xwayland, the session bus and the helpers
    // the compositor starts, whichever of them outlives the others.
    setpgid(0, 0);
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                                 "XAUTHORITY", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP"})
      unsetenv(variable);
    if (host_) setenv("DISPLAY", host_->name().c_str(), 1);
    // Sockets, settings and caches of its own, not those of whoever runs the tests.
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    setenv("HOME", folder_.Path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", folder_.File("config").c_str(), 1);
    setenv("XDG_CACHE_HOME", folder_.File("cache").c_str(), 1);
    setenv("XDG_DATA_HOME", folder_.File("data").c_str(), 1);
    OutputTo(output);
    std::vector<std::string> arguments(command.arguments.begin(), command.arguments.end());
    if (outputCount_ > 1) arguments.push_back("--output-count=" + std::to_string(outputCount_));
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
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
  if (host_ && !WaitUntil([&] { return placeOutputWindows(); }, kPatience, 50ms)) {
    failure_ = name + " did not show its " + std::to_string(outputCount_) +
               " outputs on its X server; its output ends:" + EndOfLog(output);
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
  host_.reset();
}

bool WaylandServer::placeOutputWindows() {
  Display* host = host_->display();
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(host, DefaultRootWindow(host), &root, &parent, &children, &count)) return false;
  int placed = 0;
  for (unsigned i = 0; i < count; ++i) {
    const std::string title = TextProperty(host, children[i], "_NET_WM_NAME");
    for (int output = 0; output < outputCount_; ++output)
      if (title == OutputWindowTitle(output)) {
        XMoveWindow(host, children[i], output * kOutputWidth, 0);
        ++placed;
      }
  }
  if (children) XFree(children);
  XSync(host, False);
  return placed == outputCount_;
}

Screenshot WaylandServer::outputPicture() const {
  // weston's windows are the only ones on its X server, which they fill side by side.
  return host_ ? PictureOfScreen(host_->display()) : Screenshot{};
}

std::string WaylandServer::keptPictureNote() const {
  if (host_) return KeptPictureNote(outputPicture(), "output");
  // Under mutter's headless output each window still gives its own picture, and the stacking
  // list says which covers which: together, about what a user would see, bar the frames.
  const Screenshot stacked = PictureOfStackedWindows(display());
  const std::string note = KeptPictureNote(stacked, "windows");
  if (stacked.rgb.empty()) return note;
  return note +
         " (not mutter's output, which cannot be seen, but each window's own picture at its"
         " place, painted in mutter's stacking order)";
}

testing::AssertionResult WaylandServer::waitUntilShownAbove(const WindowInfo& upper,
                                                            const WindowInfo& lower) {
  std::string account;
  if (WaitUntil([&] { return showsAbove(upper, lower, &account); }, kPatience, 100ms))
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << Described(upper) << " never showed above "
                                     << Described(lower) << ": " << account << keptPictureNote();
}

bool WaylandServer::showsAbove(const WindowInfo& upper, const WindowInfo& lower,
                               std::string* account) {
  if (CommandFor(compositor_).stacking == StackingAccount::kStackingList)
    return stackedAbove(upper, lower, account);
  return outputShowsWhole(upper, account);
}

bool WaylandServer::stackedAbove(const WindowInfo& upper, const WindowInfo& lower,
                                 std::string* account) {
  // Bottom first.
  const std::vector<long> stack =
      LongProperty(display(), DefaultRootWindow(display()), "_NET_CLIENT_LIST_STACKING");
  const auto upperAt = std::find(stack.begin(), stack.end(), static_cast<long>(upper.id));
  const auto lowerAt = std::find(stack.begin(), stack.end(), static_cast<long>(lower.id));
  if (upperAt != stack.end() && lowerAt != stack.end() && upperAt > lowerAt) return true;
  std::ostringstream order;
  order << "the stacking list, bottom first, was";
  for (long window : stack) {
    char* title = nullptr;
    XFetchName(display(), window, &title);
    order << " 0x" << std::hex << window << std::dec << " \"" << (title ? title : "") << "\"";
    if (title) XFree(title);
  }
  order << (stack.empty() ? " empty" : "") << "; the upper window is 0x" << std::hex << upper.id
        << ", the lower 0x" << lower.id;
  *account = order.str();
  return false;
}

bool WaylandServer::outputShowsWhole(const WindowInfo& window, std::string* account) {
  // weston places a new window where it likes, so it is looked for anywhere on the output. A
  // window that has not drawn yet, one colour all over, would be found in any part of the output
  // of that colour.
  const Screenshot output = outputPicture();
  if (output.rgb.empty()) {
    *account = "no picture of the output could be taken";
    return false;
  }
  const Screenshot own = ScreenshotOf(display(), window);
  if (!LooksDrawn(own)) {
    *account = "its own picture showed that it had not drawn itself";
    return false;
  }
  if (ContainsPicture(output, own)) return true;
  *account = "the output showed its picture nowhere whole";
  return false;
}
