// The display-mode guard outlives the program that forked it. Whatever the X server does to it
// while it gives the mode back, it ends on its own, and without running anything of the
// program's exit. The test program adopts the orphaned guard (as a subreaper), so that it can
// wait for it and see how it ended.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

// After GoogleTest: Xlib's macros (None, Bool) would clash with its names.
#include <X11/Xlib.h>

#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/display_mode_guard.h"
#include "private_display.h"
#include "show_harness.h"

namespace {

// The guard of a program that has ended: a child of this test program, since it adopts orphans,
// with the guard's name; 0 when none shows up.
pid_t AdoptedGuard() {
  pid_t found = 0;
  WaitUntil(
      [&] {
        for (const ProcessStatus& process : ProcessTable())
          if (process.name == kDisplayModeGuardName && process.parent == getpid())
            found = process.pid;
        return found != 0;
      },
      kPatience);
  return found;
}

// How the guard ended: its wait status, or nullopt while it still runs after `timeout`.
std::optional<int> GuardEnd(pid_t guard, std::chrono::milliseconds timeout) {
  int status = 0;
  if (WaitUntil([&] { return waitpid(guard, &status, WNOHANG) == guard; }, timeout)) return status;
  kill(guard, SIGKILL);
  waitpid(guard, nullptr, 0);
  return std::nullopt;
}

// A program that changed the mode, started its guard and ended without dismissing it; the
// guard then restores on `displayName` with `restore`. The program runs with `blockedSignal`
// blocked, when it is not 0, as whatever started it may have left it.
pid_t GuardOfAnEndedProgram(const std::string& displayName, void (*restore)(Display*),
                            int blockedSignal = 0) {
  const pid_t program = fork();
  if (program == 0) {
    // The program runs with Xlib's own handlers, which end the process with exit.
    XSetErrorHandler(nullptr);
    XSetIOErrorHandler(nullptr);
    if (blockedSignal) {
      sigset_t blocked;
      sigemptyset(&blocked);
      sigaddset(&blocked, blockedSignal);
      sigprocmask(SIG_BLOCK, &blocked, nullptr);
    }
    StartDisplayModeGuard(displayName.c_str(), restore);
    _exit(0);
  }
  waitpid(program, nullptr, 0);
  return AdoptedGuard();
}

class DisplayModeGuard : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0); }
};

// A server that takes connections and never answers, as one whose clients are held by another
// client's grab: the guard's connection waits for its greeting for ever.
class SilentServer {
 public:
  SilentServer() {
    for (int number = 30000 + getpid() % 2000; number < 32768 && name_.empty(); number += 97) {
      socket_ = socket(AF_UNIX, SOCK_STREAM, 0);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      // Xlib tries the abstract socket of a local display first.
      const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
      path.copy(address.sun_path + 1, sizeof address.sun_path - 2);
      const socklen_t length =
          static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + path.size());
      if (bind(socket_, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
          listen(socket_, 8) == 0)
        name_ = ":" + std::to_string(number);
      else
        close(socket_);
    }
  }
  ~SilentServer() {
    if (!name_.empty()) close(socket_);
  }
  const std::string& name() const { return name_; }

 private:
  int socket_ = -1;
  std::string name_;
};

void RestoreNothing(Display*) {}

// The guard's bound is an alarm, which must ring whatever signal mask the program had.
TEST_F(DisplayModeGuard, GivesUpWhenTheServerDoesNotAnswer) {
  const struct {
    const char* name;
    int blockedSignal;
  } cases[] = {{"a program with no signal blocked", 0},
               {"a program started with SIGALRM blocked", SIGALRM}};
  const SilentServer server;
  ASSERT_FALSE(server.name().empty()) << "no free display number for the silent server";
  for (const auto& c : cases) {
    const pid_t guard = GuardOfAnEndedProgram(server.name(), RestoreNothing, c.blockedSignal);
    ASSERT_NE(guard, 0) << c.name << ": no guard";
    const std::optional<int> end = GuardEnd(guard, kPatience);
    ASSERT_TRUE(end) << c.name << ": the guard still waited for the server";
    EXPECT_TRUE(WIFEXITED(*end)) << c.name << ": status " << *end;
  }
}

// What the program's own exit would do; it must never run in the guard.
std::string exitMark;
void MarkTheProgramsExit() { std::ofstream(exitMark) << "the program's exit ran"; }

void LoseTheConnection(Display* display) {
  shutdown(ConnectionNumber(display), SHUT_RDWR);
  XSync(display, False);
}

void MakeARefusedRequest(Display* display) {
  XDestroyWindow(display, static_cast<::Window>(0x7fffff));
  XSync(display, False);
}

TEST_F(DisplayModeGuard, EndsWithoutTheProgramsExitWhateverTheServerDoes) {
  const struct {
    const char* name;
    void (*restore)(Display*);
  } cases[] = {{"a lost connection", LoseTheConnection},
               {"a refused request", MakeARefusedRequest}};
  const TempFolder folder("morvants-guard-");
  exitMark = folder.File("exit-ran");
  std::atexit(MarkTheProgramsExit);  // inherited by the program's forks, and so by its guard
  for (const auto& c : cases) {
    const pid_t guard = GuardOfAnEndedProgram(getenv("DISPLAY"), c.restore);
    ASSERT_NE(guard, 0) << c.name << ": no guard";
    EXPECT_TRUE(GuardEnd(guard, kPatience)) << c.name << ": the guard did not end";
    EXPECT_FALSE(std::filesystem::exists(exitMark))
        << c.name << ": the guard ran the program's exit";
    std::filesystem::remove(exitMark);
  }
  exitMark = "/dev/null";  // the test program's own exit marks nothing
}

}  // namespace
