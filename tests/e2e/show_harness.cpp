/*
 * Runs the program under test against X servers and watches it from outside. XvfbServer starts
 * Xvfb on a free display number and connects through XServer::Connect. ShowProcess forks the
 * program with its own HOME, environment and process group. It finds the program's windows by
 * walking the window tree and asking the XRes extension which process made each titled one. Input
 * goes through xdotool, or as sent events where the server takes only those. Pictures come from
 * XGetImage, of the root or of each stacked window, and /proc tells which processes belong to the
 * program.
 */
#include "show_harness.h"

#include <X11/Xatom.h>
#include <X11/Xauth.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XRes.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "dialog_clicks.h"
#include "picture_search.h"
#include "sent_input.h"
#include "server_process.h"
#include "tests/audio/alsa_capture.h"

using namespace std::chrono_literals;

namespace {

// Installed after connecting: a window that vanishes mid-query then makes one call fail, instead
// of Xlib's default handler ending the test.
int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }

// False only when the attributes cannot be read, as for a window already gone. Title and class
// stay empty when the window has none.
bool ReadWindowInfo(Display* display, Window window, WindowInfo* info) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return false;
  info->id = window;
  info->viewable = attributes.map_state == IsViewable;
  info->width = attributes.width;
  info->height = attributes.height;
  Window child;
  // The window's origin in root coordinates, so x and y are screen positions even for a window
  // inside a frame.
  XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &info->x, &info->y,
                        &child);
  char* name = nullptr;
  info->title.clear();
  if (XFetchName(display, window, &name) && name) {
    info->title = name;
    XFree(name);
  }
  XClassHint hint{};
  info->className.clear();
  if (XGetClassHint(display, window, &hint)) {
    if (hint.res_class) info->className = hint.res_class;
    XFree(hint.res_name);
    XFree(hint.res_class);
  }
  return true;
}

// The process whose connection made `window`, as the server knows it from the connection's
// socket; 0 when it cannot tell.
pid_t CreatorOf(Display* display, Window window) {
  // Asks for the PID form of the client id of the connection that owns this window.
  XResClientIdSpec spec{window, XRES_CLIENT_ID_PID_MASK};
  long count = 0;
  XResClientIdValue* values = nullptr;
  pid_t creator = 0;
  if (XResQueryClientIds(display, 1, &spec, &count, &values) != Success) return 0;
  // The first positive pid among the returned values is taken; the loop stops there.
  for (long i = 0; i < count && creator <= 0; ++i) creator = XResGetClientPid(&values[i]);
  XResClientIdsDestroy(count, values);
  return creator > 0 ? creator : 0;
}

// The program's titled windows, beneath the frames that a window manager puts around them. A
// title alone does not make a window the program's: mutter's frames, which another client of its
// own draws, carry the title of the window they frame.
void CollectWindows(Display* display, Window parent, pid_t program, int depth,
                    std::vector<WindowInfo>* found) {
  Window root, parentOut, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, parent, &root, &parentOut, &children, &count)) return;
  for (unsigned i = 0; i < count; ++i) {
    WindowInfo info;
    if (!ReadWindowInfo(display, children[i], &info)) continue;
    // A titled window of the program is taken and not searched further. Anything else is searched
    // down to depth 2: root's child (depth 0), then a frame's child (1), then that one's children,
    // so a client window three levels below root is still found.
    if (!info.title.empty() && CreatorOf(display, children[i]) == program)
      found->push_back(info);
    else if (depth < 2)
      CollectWindows(display, children[i], program, depth + 1, found);
  }
  // XQueryTree allocates the child list, and it is freed here.
  if (children) XFree(children);
}

}  // namespace

std::string SourceDir() { return MORVANTS_SOURCE_DIR; }

const char kLauncherTitle[] = "My Demo Launcher! :)";
const char kDemoTitle[] = "'MORVANTS' by :: Ondrix - Varmund:: (our 1st demo)";

// Return in the launcher, then the demo window; nullopt when either window never shows.
std::optional<WindowInfo> StartWindowed(ShowProcess& show) {
  auto launcher = show.waitForWindow(kLauncherTitle);
  if (!launcher) return std::nullopt;
  show.typeKeys(*launcher, "Return");
  return show.waitForWindow(kDemoTitle);
}

// The pointer moves only after the click, so the later Return meets the pointer where the test
// asked.
void ChooseFullScreen(ShowProcess& show, const WindowInfo& launcher,
                      const std::optional<ScreenPoint>& pointer, KeysTo keys) {
  ClickOnLauncher(show, launcher, LauncherControl::kFullScreen);
  if (pointer) show.movePointerTo(*pointer);
  if (keys == KeysTo::kTheFocus)
    show.typeKeysToTheFocus("Return");
  else
    show.typeKeys(launcher, "Return");
}

std::optional<WindowInfo> StartFullScreen(ShowProcess& show,
                                          const std::optional<ScreenPoint>& pointer, KeysTo keys) {
  auto launcher = show.waitForWindow(kLauncherTitle);
  if (!launcher) return std::nullopt;
  ChooseFullScreen(show, *launcher, pointer, keys);
  return show.waitForWindow(kDemoTitle);
}

namespace {

// Starts Xvfb on display `number` and waits until it accepts clients. Returns its pid, or 0
// when it did not come up (the number was taken, say).
pid_t StartXvfb(int number, const ScreenOptions& options) {
  int pipeFds[2];
  // Xvfb writes its display number into this pipe once it accepts clients (-displayfd).
  if (pipe(pipeFds) != 0) return 0;
  pid_t pid = fork();
  if (pid == 0) {
    // First, so that a server which hangs while starting still ends with the test.
    EndWithTheTest();
    close(pipeFds[0]);
    std::string display = ":" + std::to_string(number);
    std::string screen = std::to_string(options.width) + "x" + std::to_string(options.height) +
                         "x" + std::to_string(options.depth);
    std::string fd = std::to_string(pipeFds[1]);
    int devNull = open("/dev/null", O_WRONLY);
    // The server's own messages are dropped.
    dup2(devNull, 2);
    // -noreset keeps the server from resetting when its last client disconnects; GLX is switched
    // on or off by the options.
    execlp("Xvfb", "Xvfb", display.c_str(), "-displayfd", fd.c_str(), "-screen", "0",
           screen.c_str(), "-nolisten", "tcp", options.glx ? "+extension" : "-extension", "GLX",
           "+extension", "RANDR", "-noreset", static_cast<char*>(nullptr));
    _exit(127);
  }
  // Closing the write end here lets the read see end-of-file once the child dies, instead of
  // waiting out the whole timeout.
  close(pipeFds[1]);
  // The number is written once the server accepts clients.
  const std::string ready = ReadLineWithin(pipeFds[0], kPatience);
  close(pipeFds[0]);
  // An empty line stands for a timeout, an early end-of-file or a failed read.
  if (ready.empty()) {
    StopServerProcess(pid);
    return 0;
  }
  return pid;
}

// Has Xlib show the first cookie in `file` when it next connects; nothing when it holds none.
void ShowCookieFrom(const std::string& file) {
  // Only the first entry of the authority file is used; XSetAuthorization makes Xlib send it on
  // the next XOpenDisplay.
  FILE* entries = fopen(file.c_str(), "rb");
  if (!entries) return;
  if (Xauth* entry = XauReadAuth(entries)) {
    XSetAuthorization(entry->name, entry->name_length, entry->data, entry->data_length);
    XauDisposeAuth(entry);
  }
  fclose(entries);
}

}  // namespace

bool XServer::Connect(const std::string& name, const std::string& authorityFile) {
  if (!authorityFile.empty()) ShowCookieFrom(authorityFile);
  // Tried every 100 ms until a connection opens or kPatience runs out.
  WaitUntil([&] { return (display_ = XOpenDisplay(name.c_str())) != nullptr; }, kPatience, 100ms);
  // Later connections, to other servers, show their own cookies.
  XSetAuthorization(nullptr, 0, nullptr, 0);
  if (!display_) return false;
  name_ = name;
  authorityFile_ = authorityFile;
  // The error handler is set only once a connection is open.
  XSetErrorHandler(IgnoreXErrors);
  return true;
}

void XServer::Disconnect() {
  if (display_) XCloseDisplay(display_);
  display_ = nullptr;
}

// Reads one byte at a time, so nothing past the newline is taken from the descriptor. For "101\n"
// the result is "101". A timeout, end-of-file or error gives "", which looks the same as an empty
// line.
std::string ReadLineWithin(int fd, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  std::string line;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd readable{fd, POLLIN, 0};
    // The time left is recomputed before each byte, so the whole line is bounded by the timeout.
    if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) <= 0) return "";
    char c;
    if (read(fd, &c, 1) != 1) return "";
    if (c == '\n') return line;
    line += c;
  }
}

void StopServerProcess(pid_t pid) {
  // A pid of 0 or less is ignored: kill with 0 would signal the test's own process group, and -1
  // every process it may signal.
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  // Blocks until the server has ended and reaps it, so no zombie is left.
  waitpid(pid, nullptr, 0);
}

// Tests run in parallel, each with its own server: every test program tries display numbers
// of its own, and moves on when one is taken or its server does not answer.
XvfbServer::XvfbServer(const ScreenOptions& options) {
  // At most 40 tries; the loop ends as soon as ok() holds.
  for (int attempt = 0; attempt < 40 && !ok(); ++attempt) {
    // A pid-derived number in 100..20099. For pid 1000, attempt 0 gives 100 + 31000 % 20000 =
    // 11100, and attempt 1 gives 100 + 38919 % 20000 = 19019.
    int number = 100 + static_cast<int>((getpid() * 31 + attempt * 7919) % 20000);
    pid_ = StartXvfb(number, options);
    if (!pid_) continue;
    // A server that started but takes no connection is stopped before the next number is tried.
    if (!Connect(":" + std::to_string(number))) {
      StopServerProcess(pid_);
      pid_ = 0;
    }
  }
}

XvfbServer::~XvfbServer() {
  // The connection is closed before the server is stopped.
  Disconnect();
  StopServerProcess(pid_);
}

// Three bytes per pixel, row by row, with no padding between rows.
Screenshot::Screenshot(int width, int height)
    : width(width), height(height), rgb(static_cast<size_t>(width) * height * 3) {}

// Takes a 0xRRGGBB value and stores its red, green and blue bytes in that order.
void Screenshot::set(int x, int y, unsigned long value) {
  unsigned char* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
  p[0] = (value >> 16) & 0xFF;
  p[1] = (value >> 8) & 0xFF;
  p[2] = value & 0xFF;
}

Rgb Screenshot::at(int x, int y) const {
  const unsigned char* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
  return {p[0], p[1], p[2]};
}

// Counts the pixels of the half-open box [x0, x1) × [y0, y1) whose brightest channel exceeds
// threshold. The box is clipped at the picture's right and bottom edges.
int Screenshot::litPixels(int x0, int y0, int x1, int y1, int threshold) const {
  int lit = 0;
  for (int y = y0; y < y1 && y < height; ++y)
    for (int x = x0; x < x1 && x < width; ++x) {
      Rgb c = at(x, y);
      if (std::max({c.r, c.g, c.b}) > threshold) ++lit;
    }
  return lit;
}

namespace {

// Both launch sites fill this in field order, so a field inserted in the middle shifts their
// arguments.
struct Launch {
  std::optional<std::string> display;  // DISPLAY is unset when nullopt
  std::string authorityFile;           // XAUTHORITY, when the server asks for a cookie
  std::string home, directory;
  SwapPace pace = SwapPace::kFullSpeed;
  std::string stderrPath;  // the test's own stderr when empty
  bool standardStreamsClosed = false;
  std::string fontConfigFile = {};  // the test's own FONTCONFIG_FILE, if any, when empty
};

// The program starts as from a desktop: every signal at its default (a test runner's shell may
// have started the test with some ignored) and no core file left in the working directory.
void ResetProcessState() {
  // Every signal goes back to its default handling, and no signal is blocked.
  for (int signalNumber = 1; signalNumber < NSIG; ++signalNumber) signal(signalNumber, SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  // A core limit of zero means a crash leaves no core file behind.
  const rlimit noCore{0, 0};
  setrlimit(RLIMIT_CORE, &noCore);
}

// Returns the child's pid, or -1 when fork fails. The child ends with 125 when its stderr file
// cannot be opened, 126 when the directory cannot be entered, and 127 when the exec fails.
pid_t LaunchProgram(const Launch& launch) {
  pid_t pid = fork();
  if (pid != 0) {
    // Set on both sides, as a shell does, so the group exists whichever side runs first.
    if (pid > 0) setpgid(pid, pid);
    return pid;
  }
  // A process group of its own, as a shell starts a job: a signal to the program's group then
  // never reaches the test.
  setpgid(0, 0);
  ResetProcessState();
  if (launch.display)
    setenv("DISPLAY", launch.display->c_str(), 1);
  else
    unsetenv("DISPLAY");
  if (!launch.authorityFile.empty()) setenv("XAUTHORITY", launch.authorityFile.c_str(), 1);
  setenv("HOME", launch.home.c_str(), 1);
  if (!launch.fontConfigFile.empty()) setenv("FONTCONFIG_FILE", launch.fontConfigFile.c_str(), 1);
  // Full speed sets vblank_mode to 0; otherwise the variable is removed, so the environment's own
  // default applies.
  if (launch.pace == SwapPace::kFullSpeed)
    setenv("vblank_mode", "0", 1);
  else
    unsetenv("vblank_mode");
  if (!launch.stderrPath.empty()) {
    int file = open(launch.stderrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (file < 0 || dup2(file, 2) < 0) _exit(125);
  }
  if (chdir(launch.directory.c_str()) != 0) _exit(126);
  // Done last, after the stderr redirect and the chdir, whose failures still need a working exit
  // path.
  if (launch.standardStreamsClosed)
    for (int standard = 0; standard < 3; ++standard) close(standard);
  execl(MORVANTS_PROGRAM, MORVANTS_PROGRAM, static_cast<char*>(nullptr));
  _exit(127);
}

// The exit code, or 128 + the signal that ended the process.
int ExitCodeOf(int status) {
  // A process killed by SIGKILL (9) gives 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

// The program is launched in the constructor, so it runs from the moment the object exists. Its
// private HOME gets an .asoundrc chosen by options.sound.
ShowProcess::ShowProcess(const XServer& server, const ShowOptions& options)
    : server_(server), home_("morvants-home-") {
  WriteWhole(home_.File(".asoundrc"),
             options.sound == Sound::kNullDevice ? kAlsaNullDevice : kAlsaNoSoundCard);
  if (options.captureStderr) stderrPath_ = home_.File("stderr");
  // The working directory defaults to the source tree when the options give none.
  pid_ = LaunchProgram({server.name(), server.authorityFile(), home_.Path(),
                        options.workingDirectory.empty() ? SourceDir() : options.workingDirectory,
                        options.pace, stderrPath_, options.standardStreamsClosed,
                        options.fontConfigFile});
}

std::string ShowProcess::stderrText() const {
  return stderrPath_.empty() ? "" : ReadWhole(stderrPath_);
}

// Runs the program to its end, or kills it at the timeout. A nullopt display unsets DISPLAY. On a
// timeout no exit code is set here, and the stderr text is read either way.
FinishedRun RunWithoutAServer(const std::optional<std::string>& display,
                              std::chrono::milliseconds timeout) {
  const TempFolder home("morvants-home-");
  const pid_t pid = LaunchProgram(
      {display, "", home.Path(), SourceDir(), SwapPace::kFullSpeed, home.File("stderr")});
  FinishedRun run;
  int status = 0;
  // Polls without blocking, so the wait stays bounded by timeout.
  if (WaitUntil([&] { return waitpid(pid, &status, WNOHANG) == pid; }, timeout)) {
    run.exitCode = ExitCodeOf(status);
  } else {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  run.stderrText = ReadWhole(home.File("stderr"));
  return run;
}

ShowProcess::~ShowProcess() {
  // running() reaps an ended program, so only a live one is killed and waited for.
  if (running()) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

bool ShowProcess::running() {
  // Once an exit code is recorded the pid has been reaped, and waitpid is not called on it again.
  if (exitCode_ || pid_ <= 0) return false;
  int status = 0;
  pid_t done = waitpid(pid_, &status, WNOHANG);
  // Any result other than the pid, 0 while it runs or -1 on error, counts as still running.
  if (done == pid_) {
    exitCode_ = ExitCodeOf(status);
    return false;
  }
  return true;
}

void ShowProcess::sendSignal(int signalNumber) {
  // A program already reaped is never signalled, so a reused pid cannot be hit.
  if (running()) kill(pid_, signalNumber);
}

std::optional<int> ShowProcess::waitForExit(std::chrono::milliseconds timeout) {
  WaitUntil([&] { return !running(); }, timeout);
  return exitCode_;
}

std::vector<WindowInfo> ShowProcess::viewableWindows() {
  std::vector<WindowInfo> all, viewable;
  Display* display = server_.display();
  // Flushes pending requests first, so the tree read reflects the current server state.
  XSync(display, False);
  CollectWindows(display, DefaultRootWindow(display), pid_, 0, &all);
  for (const WindowInfo& info : all)
    if (info.viewable) viewable.push_back(info);
  return viewable;
}

// Polls every 50 ms until a viewable window of the program satisfies wanted, the deadline passes
// or the program ends. The do-while checks once even with a zero timeout.
std::optional<WindowInfo> ShowProcess::waitUntilShown(
    const std::function<bool(const WindowInfo&)>& wanted, std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  do {
    for (const WindowInfo& info : viewableWindows())
      if (wanted(info)) {
        std::this_thread::sleep_for(300ms);  // let it draw and take input
        return info;
      }
    std::this_thread::sleep_for(50ms);
  } while (std::chrono::steady_clock::now() < deadline && running());
  return std::nullopt;
}

std::optional<WindowInfo> ShowProcess::waitForWindow(const std::string& title,
                                                     std::chrono::milliseconds timeout) {
  return waitUntilShown([&](const WindowInfo& info) { return info.title == title; }, timeout);
}

SoughtWindow ShowProcess::waitForMessageBox(const std::string& caption, const std::string& text,
                                            std::chrono::milliseconds timeout) {
  std::string lastSeen = "no window titled \"" + caption + "\"";
  const std::optional<WindowInfo> box = waitUntilShown(
      [&](const WindowInfo& info) {
        if (info.title != caption) return false;
        // Read on each poll; lastSeen keeps the latest text, so a failure names what the box last
        // said.
        const std::string said = TextProperty(server_.display(), info.id, "_MORVANTS_MESSAGE_TEXT");
        lastSeen = "a window titled \"" + caption + "\" saying \"" + said + "\"";
        return said == text;
      },
      timeout);
  // The same timeout is spent again on drawing, so the whole wait can approach twice the timeout.
  if (box && WaitUntil([&] { return LooksDrawn(ScreenshotOf(server_.display(), *box)); }, timeout))
    return {box, ""};
  if (box) lastSeen = "the box, which never drew itself";
  if (!running()) lastSeen += ", and the program had ended";
  // On failure, the message ends with where the screen's picture was kept.
  return {std::nullopt, "saw " + lastSeen + server_.keptPictureNote()};
}

bool ShowProcess::waitForWindowGone(const std::string& title, std::chrono::milliseconds timeout) {
  // True once no viewable window of the program carries the title; checked every 50 ms.
  return WaitUntil(
      [&] {
        for (const WindowInfo& info : viewableWindows())
          if (info.title == title) return false;
        return true;
      },
      timeout, 50ms);
}

// Blocks until xdotool ends. The display and cookie are set in the child only. Returns xdotool's
// exit code, 127 when it cannot be started, or -1 when a signal ended it.
int ShowProcess::runXdotool(const std::vector<std::string>& arguments) {
  pid_t child = fork();
  if (child == 0) {
    setenv("DISPLAY", server_.name().c_str(), 1);
    if (!server_.authorityFile().empty()) setenv("XAUTHORITY", server_.authorityFile().c_str(), 1);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>("xdotool"));
    for (const std::string& argument : arguments)
      argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execvp("xdotool", argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ShowProcess::typeKeys(const WindowInfo& window, const std::string& keys) {
  // Where only sent events reach the program, keys go straight to the window without setting the
  // focus.
  if (server_.takesSentInputOnly()) {
    SendKeys(server_.display(), window.id, keys);
    return;
  }
  // --sync waits until the focus has reached the window before any key is typed.
  runXdotool({"windowfocus", "--sync", std::to_string(window.id)});
  typeKeysToTheFocus(keys);
}

void ShowProcess::typeKeysToTheFocus(const std::string& keys) {
  std::vector<std::string> arguments = {"key", "--delay", "60"};
  std::istringstream names(keys);
  // Each whitespace-separated name becomes one argument; xdotool pauses 60 ms between keys.
  for (std::string name; names >> name;) arguments.push_back(name);
  runXdotool(arguments);
}

// xdotool's own --sync waits 15 s for a move that is not needed, where the pointer is already.
void ShowProcess::movePointerTo(const ScreenPoint& point) {
  runXdotool({"mousemove", std::to_string(point.x), std::to_string(point.y)});
  // Waits up to kPatience until the server reports the pointer at the point.
  WaitUntil([&] { return PointerPosition(server_.display()) == point; }, kPatience);
}

std::optional<ScreenPoint> PointerPosition(Display* display) {
  Window root, child;
  int x, y, windowX, windowY;
  unsigned int buttons;
  // XQueryPointer returns false when the pointer is on another screen than the root's; that gives
  // nullopt.
  if (!XQueryPointer(display, DefaultRootWindow(display), &root, &child, &x, &y, &windowX, &windowY,
                     &buttons))
    return std::nullopt;
  return ScreenPoint{x, y};
}

// x and y are relative to the window. The xdotool path adds the window's screen origin; sent
// events take the window-relative point as it is.
void ShowProcess::clickAt(const WindowInfo& window, int x, int y) {
  if (server_.takesSentInputOnly()) {
    SendClick(server_.display(), window.id, x, y);
    return;
  }
  runXdotool({"mousemove", "--sync", std::to_string(window.x + x), std::to_string(window.y + y)});
  runXdotool({"click", "1"});
}

namespace {

// Sends a client message about `window` of the given type and first two items to `target`.
void SendClientMessage(Display* display, Window target, long eventMask, Window window,
                       const char* type, long first, long second) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, type, False);
  // Format 32: data.l holds the items, of which only the first two are filled.
  event.xclient.format = 32;
  event.xclient.data.l[0] = first;
  event.xclient.data.l[1] = second;
  XSendEvent(display, target, False, eventMask, &event);
  XSync(display, False);
}

}  // namespace

void SendCloseBoxRequest(Display* display, unsigned long window) {
  // The message a window manager sends when a close box is pressed. With an empty event mask,
  // XSendEvent delivers it to the window's own client.
  SendClientMessage(display, window, NoEventMask, window, "WM_PROTOCOLS",
                    static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False)),
                    CurrentTime);
}

void AskWindowManagerToClose(Display* display, unsigned long window) {
  // Source 2 is a pager, whose request the manager obeys at once.
  SendClientMessage(display, DefaultRootWindow(display),
                    SubstructureRedirectMask | SubstructureNotifyMask, window, "_NET_CLOSE_WINDOW",
                    CurrentTime, 2);
}

// Reads up to 64 items of a 32-bit property; any other format, or a missing property, gives an
// empty list.
std::vector<long> LongProperty(Display* display, unsigned long window, const char* name) {
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  std::vector<long> values;
  if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 64, False,
                         AnyPropertyType, &type, &format, &count, &after, &data) == Success &&
      data && format == 32) {
    // Xlib returns 32-bit property items as C longs, so they are read as long even where long is
    // 64 bits.
    const long* longs = reinterpret_cast<const long*>(data);
    values.assign(longs, longs + count);
  }
  if (data) XFree(data);
  return values;
}

// The condition is checked before the first sleep, so a condition already true returns at once,
// and it is checked once even with a zero timeout. A check after the last sleep may fall past the
// deadline.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout,
               std::chrono::milliseconds step) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(step);
  }
  return true;
}

void ShowProcess::requestClose(const WindowInfo& window) {
  SendCloseBoxRequest(server_.display(), window.id);
}

std::string TextProperty(Display* display, unsigned long window, const char* name) {
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  std::string text;
  // Asks for up to 1 << 16 32-bit units, that is 256 KiB. For an 8-bit property, count is its
  // length in bytes.
  if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1 << 16, False,
                         AnyPropertyType, &type, &format, &count, &after, &data) == Success &&
      data) {
    text.assign(reinterpret_cast<char*>(data), count);
    XFree(data);
  }
  return text;
}

namespace {

// The picture of `drawable` from its corner; an empty one when the server gives none.
Screenshot PictureOf(Display* display, Drawable drawable, int width, int height) {
  // The top-left width × height of the drawable. A failed request, such as one for an unmapped
  // window, returns null, and the ignoring error handler keeps the test running.
  XImage* image = XGetImage(display, drawable, 0, 0, width, height, AllPlanes, ZPixmap);
  if (!image) return {};
  Screenshot shot(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) shot.set(x, y, XGetPixel(image, x, y));
  XDestroyImage(image);
  return shot;
}

}  // namespace

Screenshot PictureOfScreen(Display* display) {
  Window root = DefaultRootWindow(display);
  XWindowAttributes attributes;
  // The screen's size is the root window's size.
  XGetWindowAttributes(display, root, &attributes);
  return PictureOf(display, root, attributes.width, attributes.height);
}

namespace {

// Paints `picture` over `canvas` with its corner at (left, top); what lies beyond the canvas is
// left out.
void PaintOver(Screenshot* canvas, const Screenshot& picture, int left, int top) {
  // Rows and columns that fall off the canvas are skipped at both ends. A picture at left = -10
  // starts at its column 10, painted at canvas column 0.
  for (int y = std::max(0, -top); y < picture.height && top + y < canvas->height; ++y)
    for (int x = std::max(0, -left); x < picture.width && left + x < canvas->width; ++x) {
      const Rgb pixel = picture.at(x, y);
      canvas->set(left + x, top + y,
                  static_cast<unsigned long>(pixel.r) << 16 | pixel.g << 8 | pixel.b);
    }
}

}  // namespace

// Builds the screen from each viewable window's own picture, placed at its screen position in
// stacking order. An unreadable root gives an empty picture.
Screenshot PictureOfStackedWindows(Display* display) {
  const Window root = DefaultRootWindow(display);
  XWindowAttributes screen;
  if (!XGetWindowAttributes(display, root, &screen)) return {};
  Screenshot composed(screen.width, screen.height);
  // Bottom first, so that each window covers those beneath it.
  for (long window : LongProperty(display, root, "_NET_CLIENT_LIST_STACKING")) {
    WindowInfo info;
    if (ReadWindowInfo(display, window, &info) && info.viewable)
      PaintOver(&composed, ScreenshotOf(display, info), info.x, info.y);
  }
  return composed;
}

Screenshot XServer::outputPicture() const { return PictureOfScreen(display_); }

// Keeps the root's picture under the label "screen".
std::string XServer::keptPictureNote() const { return KeptPictureNote(outputPicture(), "screen"); }

Screenshot ShowProcess::screenshot() { return PictureOfScreen(server_.display()); }

// The window's own contents at its own size, taken through its id rather than from the root.
Screenshot ScreenshotOf(Display* display, const WindowInfo& window) {
  return PictureOf(display, window.id, window.width, window.height);
}

// The corner's colour counts as the background. A window looks drawn when the background covers
// more than half of it and other colours cover at least 1%. For 100×100, that means over 5000
// background pixels and at least 100 others. Empty or single-colour pictures fail.
bool LooksDrawn(const Screenshot& own) {
  if (own.rgb.empty()) return false;
  const Rgb background = own.at(0, 0);
  int backgroundPixels = 0;
  for (int y = 0; y < own.height; ++y)
    for (int x = 0; x < own.width; ++x) backgroundPixels += own.at(x, y) == background;
  const int all = own.width * own.height;
  return backgroundPixels > all / 2 && all - backgroundPixels >= all / 100;
}

bool HasFullScreenState(Display* display, const WindowInfo& window) {
  const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
  for (long state : LongProperty(display, window.id, "_NET_WM_STATE"))
    if (static_cast<Atom>(state) == fullScreen) return true;
  return false;
}

std::vector<int> ProcessesOnDisplay(const std::string& displayName,
                                    const std::function<bool(const ProcessStatus&)>& picked) {
  const std::string displaySetting = "DISPLAY=" + displayName;
  std::vector<int> found;
  for (const ProcessStatus& process : ProcessTable()) {
    if (!picked(process)) continue;
    std::ifstream environment(process.Folder() / "environ");
    bool onThisDisplay = false;
    // environ holds NUL-separated settings; the match must be exact, so ":1" does not match a
    // process on ":10".
    for (std::string setting; std::getline(environment, setting, '\0');)
      onThisDisplay |= setting == displaySetting;
    if (onThisDisplay) found.push_back(process.pid);
  }
  return found;
}

std::vector<int> ProgramProcesses(const std::string& displayName) {
  // Symlinks are resolved, so the path compares equal to the resolved target of /proc/pid/exe;
  // this overload throws when the program file is missing.
  const std::filesystem::path program = std::filesystem::canonical(MORVANTS_PROGRAM);
  return ProcessesOnDisplay(displayName, [&](const ProcessStatus& process) {
    std::error_code unreadable;
    // An unreadable link gives an empty path, which never equals the program.
    return std::filesystem::read_symlink(process.Folder() / "exe", unreadable) == program;
  });
}

bool NoProgramProcessWithin(const std::string& displayName, std::chrono::milliseconds timeout) {
  return WaitUntil([&] { return ProgramProcesses(displayName).empty(); }, timeout);
}

bool WaitUntilTheIntroShows(ShowProcess& show, Display* display, const WindowInfo& demo) {
  bool shows = false;
  WaitUntil(
      [&] {
        // More than 500 lit pixels in the window's top-left quarter count as the intro showing.
        shows = ScreenshotOf(display, demo).litPixels(0, 0, demo.width / 2, demo.height / 2) > 500;
        // The wait also ends when the program has ended; the result still reports only whether the
        // intro was seen.
        return shows || !show.running();
      },
      kPatience, 100ms);
  return shows;
}
