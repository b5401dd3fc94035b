#include "desktop_server.h"

#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "server_process.h"
#include "window_manager_probe.h"

using namespace std::chrono_literals;

namespace {

// The dummy driver draws into memory (its Device section, below). Its monitor takes both modes,
// and the screen starts in the first and larger one. No input device is added: xdotool types and
// clicks through XTEST.
constexpr char kXorgConfig[] = R"(Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "AutoEnableDevices" "false"
  Option "DontVTSwitch" "true"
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

// The dummy driver's memory, which bounds the screen's size.
std::string DeviceSection(int videoMemory) {
  return R"(Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam )" +
         std::to_string(videoMemory) + "\nEndSection\n";
}

// twm lets the user place each new window by hand unless it takes the program's position (or
// places the window itself), and titles every window, frameless ones too, since it knows no hints
// for them. Its default fonts need font sets that the server lacks; the server's own "fixed" does.
constexpr char kTwmSettings[] = R"(UsePPosition "on"
RandomPlacement
NoTitle
TitleFont "fixed"
ResizeFont "fixed"
MenuFont "fixed"
IconFont "fixed"
IconManagerFont "fixed"
)";

struct WindowManagerLaunch {
  std::string name;
  std::vector<std::string> command;
  // twm and the tests' own tiling manager (unless it takes the full-screen state) know nothing
  // of EWMH, so they never announce themselves.
  bool announcesItself;
};

WindowManagerLaunch LaunchOf(WindowManager windowManager, const TempFolder& folder) {
  switch (windowManager) {
    case WindowManager::kTwm:
      WriteWhole(folder.File("twmrc"), kTwmSettings);
      return {"twm", {"twm", "-f", folder.File("twmrc")}, false};
    case WindowManager::kTiling:
      return {"tiling_window_manager", {MORVANTS_TILING_WINDOW_MANAGER}, false};
    case WindowManager::kLateFullScreen:
      return {
          "tiling_window_manager", {MORVANTS_TILING_WINDOW_MANAGER, "--late-full-screen"}, true};
    default:
      return {"openbox", {"openbox", "--sm-disable"}, true};
  }
}

}  // namespace

DesktopServer::DesktopServer(Monitors monitors, WindowManager windowManager, int videoMemory)
    : folder_("morvants-desktop-") {
  if (StartXorg(videoMemory) && !(StartMonitors(monitors) && StartWindowManager(windowManager))) {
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

void DesktopServer::EndWindowManagerAbruptly() {
  if (windowManager_ <= 0) return;
  kill(windowManager_, SIGKILL);
  waitpid(windowManager_, nullptr, 0);
  windowManager_ = 0;
}

bool DesktopServer::StartXorg(int videoMemory) {
  WriteWhole(folder_.File("xorg.conf"), kXorgConfig + DeviceSection(videoMemory));
  int ready[2];
  if (pipe(ready) != 0) {
    failure_ = "no pipe to learn the private Xorg's display number";
    return false;
  }
  xorg_ = fork();
  if (xorg_ == 0) {
    EndWithTheTest();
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
  const std::string number = ReadLineWithin(ready[0], kPatience);
  close(ready[0]);
  if (number.empty()) {
    // Ends a server that is still starting; one that has ended only leaves its status.
    kill(xorg_, SIGTERM);
    int status = 0;
    waitpid(xorg_, &status, 0);
    failure_ = CouldNotRun(status) ? "Xorg could not be run: are xserver-xorg-core and "
                                     "xserver-xorg-video-dummy installed?"
                                   : "the private Xorg did not start; its output ends:" +
                                         EndOfLog(folder_.File("xorg-output"));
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

bool DesktopServer::StartMonitors(Monitors monitors) {
  failure_ = ArrangeMonitors(display(), name(), monitors);
  return failure_.empty();
}

bool DesktopServer::StartWindowManager(WindowManager windowManager) {
  if (windowManager == WindowManager::kNone) return true;
  const WindowManagerLaunch launch = LaunchOf(windowManager, folder_);
  const std::string log = folder_.File("window-manager.log");
  windowManager_ = fork();
  if (windowManager_ == 0) {
    EndWithTheTest();
    // The window manager's own defaults, not the settings of whoever runs the tests.
    setenv("DISPLAY", name().c_str(), 1);
    setenv("HOME", folder_.Path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", folder_.File("config").c_str(), 1);
    OutputTo(log);
    std::vector<char*> arguments;
    for (const std::string& argument : launch.command)
      arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    execvp(arguments[0], arguments.data());
    _exit(kCannotRun);
  }
  const std::string& manager = launch.name;
  int status = 0;
  bool ended = false;
  ManagementProbe probe(display(), launch.announcesItself);
  if (WaitUntil(
          [&] {
            ended = Ended(windowManager_, &status);
            return ended || probe.Managed();
          },
          kPatience, 50ms) &&
      !ended)
    return true;
  if (ended) {
    failure_ = CouldNotRun(status) ? manager + " could not be run: is " + manager + " installed?"
                                   : manager + " ended at once; its log ends:" + EndOfLog(log);
  } else {
    StopServerProcess(windowManager_);
    failure_ = manager + " did not manage windows; its log ends:" + EndOfLog(log);
  }
  windowManager_ = 0;
  return false;
}
