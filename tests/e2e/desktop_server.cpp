#include "desktop_server.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <sstream>

using namespace std::chrono_literals;

namespace {

// The dummy driver draws into memory. Its monitor takes both modes, and the screen starts in the
// first and larger one. No input device is added: xdotool types and clicks through XTEST.
constexpr char kXorgConfig[] = R"(Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "AutoEnableDevices" "false"
  Option "DontVTSwitch" "true"
EndSection
Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam 16384
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 28.0-80.0
  VertRefresh 48.0-75.0
  Modeline "1024x768" 65.00 1024 1048 1184 1344 768 771 777 806 -hsync -vsync
  Modeline "800x600" 40.00 800 840 968 1056 600 601 605 628 +hsync +vsync
EndSection
Section "Screen"
  Identifier "screen"
  Device "dummy"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Modes "1024x768" "800x600"
    Virtual 1024 768
  EndSubSection
EndSection
)";

constexpr auto kStartTimeout = 30s;

// The exit code of a child that could not run the program it was made for.
constexpr int kCannotRun = 127;

// In a child: sends its output to `file` instead of the test's own.
void OutputTo(const std::string& file) {
  int output = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (output < 0) _exit(kCannotRun);
  dup2(output, 1);
  dup2(output, 2);
}

// True once `child` has ended; its exit status then goes to `status`.
bool Ended(pid_t child, int* status) { return waitpid(child, status, WNOHANG) == child; }

bool CouldNotRun(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == kCannotRun; }

// An EWMH window manager announces itself on the root window once it has taken the screen.
bool WindowManagerAnnounced(Display* display) {
  return !LongProperty(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK").empty();
}

// openbox announces itself before it manages windows, and a window mapped in between is never
// shown. A probe window of the desktop's own tells when that gap is over: the window manager
// gives every window it manages WM_STATE. A map request lost in the gap is made again.
class ManagementProbe {
 public:
  explicit ManagementProbe(Display* display)
      : display_(display),
        window_(XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 16, 16, 0, 0, 0)) {}
  ~ManagementProbe() {
    XDestroyWindow(display_, window_);
    XSync(display_, False);
  }
  ManagementProbe(const ManagementProbe&) = delete;
  ManagementProbe& operator=(const ManagementProbe&) = delete;

  bool Managed() {
    if (!WindowManagerAnnounced(display_)) return false;
    if (!LongProperty(display_, window_, "WM_STATE").empty()) return true;
    const auto now = std::chrono::steady_clock::now();
    if (now - mapped_ > kMapAgainAfter) {
      XMapWindow(display_, window_);
      XSync(display_, False);
      mapped_ = now;
    }
    return false;
  }

 private:
  static constexpr auto kMapAgainAfter = 500ms;
  Display* display_;
  Window window_;
  std::chrono::steady_clock::time_point mapped_{};
};

}  // namespace

DesktopServer::DesktopServer() : folder_("morvants-desktop-") {
  if (StartXorg() && !StartWindowManager()) {
    Disconnect();
    StopServerProcess(xorg_);
    xorg_ = 0;
  }
}

DesktopServer::~DesktopServer() {
  StopServerProcess(windowManager_);
  Disconnect();
  StopServerProcess(xorg_);
}

std::string DesktopServer::LogEnd(const std::string& file) const {
  std::istringstream log(ReadWhole(folder_.File(file)));
  std::deque<std::string> last;
  for (std::string line; std::getline(log, line);) {
    last.push_back(line);
    if (last.size() > 15) last.pop_front();
  }
  std::string end;
  for (const std::string& line : last) end += "\n  " + line;
  return end.empty() ? " (empty)" : end;
}

bool DesktopServer::StartXorg() {
  WriteWhole(folder_.File("xorg.conf"), kXorgConfig);
  int ready[2];
  if (pipe(ready) != 0) {
    failure_ = "no pipe to learn the private Xorg's display number";
    return false;
  }
  xorg_ = fork();
  if (xorg_ == 0) {
    close(ready[0]);
    OutputTo(folder_.File("xorg-output"));
    const std::string readyFd = std::to_string(ready[1]);
    // Xorg picks a free display number and writes it to readyFd once it accepts clients. It
    // shares the console's VT instead of switching to one of its own, so that several can run.
    execlp("Xorg", "Xorg", "-displayfd", readyFd.c_str(), "-config",
           folder_.File("xorg.conf").c_str(), "-logfile", folder_.File("Xorg.log").c_str(),
           "-noreset", "-nolisten", "tcp", "-sharevts", "-novtswitch", static_cast<char*>(nullptr));
    _exit(kCannotRun);
  }
  close(ready[1]);
  const std::string number = ReadLineWithin(ready[0], kStartTimeout);
  close(ready[0]);
  if (number.empty()) {
    // Ends a server that is still starting; one that has ended only leaves its status.
    kill(xorg_, SIGTERM);
    int status = 0;
    waitpid(xorg_, &status, 0);
    failure_ = CouldNotRun(status)
                   ? "Xorg could not be run: are xserver-xorg-core and "
                     "xserver-xorg-video-dummy installed?"
                   : "the private Xorg did not start; its output ends:" + LogEnd("xorg-output");
    xorg_ = 0;
    return false;
  }
  if (!Connect(":" + number)) {
    StopServerProcess(xorg_);
    xorg_ = 0;
    failure_ = "the private Xorg on :" + number + " does not accept connections";
    return false;
  }
  return true;
}

bool DesktopServer::StartWindowManager() {
  windowManager_ = fork();
  if (windowManager_ == 0) {
    // openbox's own defaults, not the settings of whoever runs the tests.
    setenv("DISPLAY", name().c_str(), 1);
    setenv("HOME", folder_.Path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", folder_.File("config").c_str(), 1);
    OutputTo(folder_.File("openbox.log"));
    execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
    _exit(kCannotRun);
  }
  int status = 0;
  bool ended = false;
  ManagementProbe probe(display());
  if (WaitUntil(
          [&] {
            ended = Ended(windowManager_, &status);
            return ended || probe.Managed();
          },
          kStartTimeout, 50ms) &&
      !ended)
    return true;
  if (ended) {
    failure_ = CouldNotRun(status) ? "openbox could not be run: is openbox installed?"
                                   : "openbox ended at once; its log ends:" + LogEnd("openbox.log");
  } else {
    StopServerProcess(windowManager_);
    failure_ = "openbox did not manage windows; its log ends:" + LogEnd("openbox.log");
  }
  windowManager_ = 0;
  return false;
}
