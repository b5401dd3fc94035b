// Runs the real program on a private X server and looks at it from outside: its windows (those
// its own process made) by title, their geometry and class, screenshots, keys typed with xdotool
// (or sent as events where the server needs it), close requests as a window manager sends them, and
// the exit code.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "process_table.h"
#include "tests/support/test_files.h"

struct _XDisplay;

// How long a test waits for what must come (a window, a box, the program's end, the display's
// mode back) before it fails: long enough that a busy machine only makes the test slower. The
// few tests that judge how soon something comes (a pace, a moment of the show) say so.
inline constexpr std::chrono::seconds kPatience{60};

struct ScreenOptions {
  int width = 1024, height = 768, depth = 24;
  bool glx = true;
};

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb& other) const { return r == other.r && g == other.g && b == other.b; }
  bool operator!=(const Rgb& other) const { return !(*this == other); }
};

class Screenshot {
 public:
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  // A black picture of this size.
  Screenshot(int width = 0, int height = 0);
  Rgb at(int x, int y) const;
  // Sets a pixel from a true-colour value, 0xRRGGBB in its low 24 bits (X's and cairo's layout).
  void set(int x, int y, unsigned long value);
  // Number of pixels in the rectangle whose brightest channel exceeds `threshold`.
  int litPixels(int x0, int y0, int x1, int y1, int threshold = 40) const;
};

// An X server of a test's own, and the test's connection to it.
class XServer {
 public:
  XServer() = default;
  virtual ~XServer() = default;
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  bool ok() const { return display_ != nullptr; }
  // Why the server could not be started; empty once it runs.
  virtual std::string failure() const { return ok() ? "" : "the X server did not start"; }
  const std::string& name() const { return name_; }  // ":N"
  _XDisplay* display() const { return display_; }
  // The file with the cookie that clients show the server; empty when it asks for none.
  const std::string& authorityFile() const { return authorityFile_; }
  // Whether keys and clicks must be sent to the program's windows as events because input from
  // a device does not reach them (sent_input.h).
  virtual bool takesSentInputOnly() const { return false; }
  // What the user sees on the screen, for a failure's message; empty where the test cannot take
  // a picture of it.
  virtual Screenshot outputPicture() const;
  // Keeps a picture of what the user sees in the build folder's failure-pictures/ and says where,
  // and what it is, as the end of a failure's message.
  virtual std::string keptPictureNote() const;

 protected:
  // Connects to the server, waiting for it to answer; false when it does not.
  // With an authority file, the test and the programs it starts show its cookie.
  bool Connect(const std::string& name, const std::string& authorityFile = "");
  // Closes the test's connection; a server must still be running for that.
  void Disconnect();

 private:
  std::string name_, authorityFile_;
  _XDisplay* display_ = nullptr;
};

// A bare Xvfb: no window manager, and one screen size that cannot change.
class XvfbServer : public XServer {
 public:
  explicit XvfbServer(const ScreenOptions& options = {});
  ~XvfbServer() override;

 private:
  pid_t pid_ = 0;
};

// Ends a server process started by a test and waits for it.
void StopServerProcess(pid_t pid);
// The line written into `fd` (a server's display number, say), or empty when none comes within
// `timeout` or the writer ends first.
std::string ReadLineWithin(int fd, std::chrono::milliseconds timeout);

// A point on the screen, in pixels from its corner.
struct ScreenPoint {
  int x = 0, y = 0;
  bool operator==(const ScreenPoint& other) const { return x == other.x && y == other.y; }
  friend std::ostream& operator<<(std::ostream& out, const ScreenPoint& point) {
    return out << point.x << "," << point.y;
  }
};

struct WindowInfo {
  unsigned long id = 0;
  std::string title;
  std::string className;
  int x = 0, y = 0, width = 0, height = 0;  // client area in root coordinates
  bool viewable = false;
};

// A window that a wait looked for: the window once it came, or else an account of what the wait
// last saw, for the failure's message.
struct SoughtWindow {
  std::optional<WindowInfo> window;
  std::string lastSeen;

  explicit operator bool() const { return window.has_value(); }
  const WindowInfo& operator*() const { return *window; }
  const WindowInfo* operator->() const { return &*window; }
};

// How often the program may swap: as fast as it draws (Mesa's vblank_mode=0, so that tests
// need not sit through the show at the display's pace), or at the display's own pace.
enum class SwapPace { kFullSpeed, kDisplay };

// Where ALSA's default device leads: a null device that takes the music, or a sound card that
// no machine has, as on a machine without any.
enum class Sound { kNullDevice, kNoCard };

struct ShowOptions {
  std::string workingDirectory;  // the repository root when empty
  SwapPace pace = SwapPace::kFullSpeed;
  Sound sound = Sound::kNullDevice;
  // Keeps what the program writes on stderr for stderrText() instead of passing it on.
  bool captureStderr = false;
  // Starts the program with stdin, stdout and stderr closed, as some launchers do.
  bool standardStreamsClosed = false;
  // The program's FONTCONFIG_FILE (private_fonts.h); the test's own fonts when empty.
  std::string fontConfigFile;
};

class ShowProcess {
 public:
  // Starts the program on the server's display, with a private HOME that holds its ALSA
  // configuration.
  explicit ShowProcess(const XServer& server, const ShowOptions& options = {});
  ~ShowProcess();
  ShowProcess(const ShowProcess&) = delete;
  ShowProcess& operator=(const ShowProcess&) = delete;

  // The program's first viewable top-level window whose title equals `title`, waiting up to
  // `timeout`.
  std::optional<WindowInfo> waitForWindow(const std::string& title,
                                          std::chrono::milliseconds timeout = kPatience);
  // The first viewable message box with this caption and text, once it has drawn itself: waits up
  // to `timeout` for it to show and again for it to draw, so that its picture, and its place
  // judged from that, are of what it says. When it does not come, the account says which boxes
  // of that caption said what, or that the box never drew, and keeps a picture of the screen.
  SoughtWindow waitForMessageBox(const std::string& caption, const std::string& text,
                                 std::chrono::milliseconds timeout = kPatience);
  // True when no viewable window with this title exists within `timeout`.
  bool waitForWindowGone(const std::string& title, std::chrono::milliseconds timeout = kPatience);
  std::vector<WindowInfo> viewableWindows();
  // Gives the window the keyboard focus and types the xdotool key names into it; on a server
  // that takes sent input only, sends the keys to the window as events instead.
  void typeKeys(const WindowInfo& window, const std::string& keys);
  // Types the xdotool key names to whichever window has the keyboard, as the user does.
  void typeKeysToTheFocus(const std::string& keys);
  // Moves the pointer to `point`, as the user's mouse does.
  void movePointerTo(const ScreenPoint& point);
  // Clicks at (x, y) inside the window, with xdotool or by a sent event as `typeKeys` does.
  void clickAt(const WindowInfo& window, int x, int y);
  // What a window manager sends when the close box is pressed.
  void requestClose(const WindowInfo& window);
  Screenshot screenshot();
  // The exit code, or nullopt when the process has not ended within `timeout`.
  std::optional<int> waitForExit(std::chrono::milliseconds timeout = kPatience);
  bool running();
  // Sends the signal to the program itself, as kill(1) would.
  void sendSignal(int signalNumber);
  // The program's process id; it leads a process group of its own, as a shell's job does.
  pid_t pid() const { return pid_; }
  // What the program has written on stderr so far, when the options kept it.
  std::string stderrText() const;

 private:
  const XServer& server_;
  pid_t pid_ = 0;
  TempFolder home_;
  std::string stderrPath_;
  std::optional<int> exitCode_;
  std::optional<WindowInfo> waitUntilShown(const std::function<bool(const WindowInfo&)>& wanted,
                                           std::chrono::milliseconds timeout);
  int runXdotool(const std::vector<std::string>& arguments);
};

struct FinishedRun {
  std::optional<int> exitCode;  // nullopt when the program had to be killed
  std::string stderrText;
};

// Runs the program with DISPLAY set to `display`, or unset when it is nullopt, where no X
// server answers, and waits up to `timeout` for it to end.
FinishedRun RunWithoutAServer(const std::optional<std::string>& display,
                              std::chrono::milliseconds timeout = kPatience);

// What a window manager sends when the window's close box is pressed; the server has it
// before this returns.
void SendCloseBoxRequest(_XDisplay* display, unsigned long window);
// What a taskbar or a pager sends to have the window manager close a window (which then sends
// the close-box request); the server has it before this returns.
void AskWindowManagerToClose(_XDisplay* display, unsigned long window);

// A window property of 32-bit items (cardinals, atoms, windows), empty when absent.
std::vector<long> LongProperty(_XDisplay* display, unsigned long window, const char* name);
// A text property of the window (a title, a message box's text), empty when absent.
std::string TextProperty(_XDisplay* display, unsigned long window, const char* name);

// What the window itself shows, for servers that give no picture of the whole screen
// (Xwayland); empty when the server gives none.
Screenshot ScreenshotOf(_XDisplay* display, const WindowInfo& window);
// The picture of the whole screen (its root window); under Xwayland that is not what is shown.
Screenshot PictureOfScreen(_XDisplay* display);
// A picture of the screen put together from the viewable managed windows' own pictures, each at
// its place, painted bottom first in the window manager's stacking order
// (_NET_CLIENT_LIST_STACKING), on black: without frames, nor any window whose own picture the
// server will not give.
Screenshot PictureOfStackedWindows(_XDisplay* display);

// Whether a window's own picture shows that it has drawn itself: its background (the colour of
// its corner) under most of it and something else (a box's text, button, icon) on part of it.
// One that has not drawn yet shows one colour all over (black under Xwayland).
bool LooksDrawn(const Screenshot& own);

bool HasFullScreenState(_XDisplay* display, const WindowInfo& window);

// Where the pointer is now; nullopt when it is not on the display's screen.
std::optional<ScreenPoint> PointerPosition(_XDisplay* display);

// Waits until the intro's first corner bar shows in the demo window, read from the window
// itself: it needs the meshes, so once it shows the set-up has run and the show is under way.
// False when it does not show within kPatience or the program ends first.
bool WaitUntilTheIntroShows(ShowProcess& show, _XDisplay* display, const WindowInfo& demo);

// Live processes on this display that `picked` chooses by their /proc folder. A process that
// has ended but is not reaped yet is gone for this purpose.
std::vector<int> ProcessesOnDisplay(const std::string& displayName,
                                    const std::function<bool(const ProcessStatus&)>& picked);
// Live processes of the program on this display: the show and any process it started, whatever
// they are named, since they run the program's own executable.
std::vector<int> ProgramProcesses(const std::string& displayName);
bool NoProgramProcessWithin(const std::string& displayName,
                            std::chrono::milliseconds timeout = kPatience);

// Checks `condition` until it holds, `step` apart; false when `timeout` passes first.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout,
               std::chrono::milliseconds step = std::chrono::milliseconds(20));

// The repository root, where the program finds Data/ and demo.mo3.
std::string SourceDir();

// A working directory with the show's pictures but without its music.
struct PicturesWithoutMusic {
  TempFolder folder{"morvants-nomusic-"};
  bool linked = symlink((SourceDir() + "/Data").c_str(), folder.File("Data").c_str()) == 0;

  // The options that start the program in this folder.
  ShowOptions Options() const {
    ShowOptions options;
    options.workingDirectory = folder.Path();
    return options;
  }
};

extern const char kLauncherTitle[];
extern const char kDemoTitle[];

// Answers the launcher with Return and returns the demo window once it is shown.
std::optional<WindowInfo> StartWindowed(ShowProcess& show);
// Where the keys the user types go: into the window they are meant for, which is given the
// keyboard first (as a click gives it under most window managers), or to whichever window has the
// keyboard (under a window manager whose focus follows the pointer).
enum class KeysTo { kTheWindow, kTheFocus };

// Picks the launcher's full-screen choice with the mouse, then confirms it with Return; where
// `pointer` is given, the mouse moves there first.
void ChooseFullScreen(ShowProcess& show, const WindowInfo& launcher,
                      const std::optional<ScreenPoint>& pointer = std::nullopt,
                      KeysTo keys = KeysTo::kTheWindow);
// Starts the show in full screen, as ChooseFullScreen does, and returns the demo window once it
// is shown.
std::optional<WindowInfo> StartFullScreen(ShowProcess& show,
                                          const std::optional<ScreenPoint>& pointer = std::nullopt,
                                          KeysTo keys = KeysTo::kTheWindow);

// Tests of the program on a desktop of their own, `Server` (a private Xorg under a window manager,
// a Wayland compositor), made from the constructor's arguments; each fails at once, with the
// reason, when the desktop cannot start. Start() starts the program on it.
template <typename Server>
class ShowOnDesktopTest : public testing::Test {
 protected:
  template <typename... Arguments>
  explicit ShowOnDesktopTest(Arguments&&... arguments)
      : desktop(std::forward<Arguments>(arguments)...) {}
  void SetUp() override { ASSERT_TRUE(desktop.ok()) << desktop.failure(); }
  void Start(const ShowOptions& options = {}) { show.emplace(desktop, options); }

  Server desktop;
  std::optional<ShowProcess> show;
};

// Tests of the program started windowed on a server of its own, from the repository root;
// each fails at once when the demo window does not come.
class WindowedShowTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.ok());
    demo = StartWindowed(show);
    ASSERT_TRUE(demo) << "no demo window";
  }

  XvfbServer server;
  ShowProcess show{server};
  std::optional<WindowInfo> demo;
};
