// Termination signals reach the program's own shutdown through a pipe that its waits for events
// watch. Each case runs in a child process of its own, since what it checks is how that process
// ends.
#include "platform/termination_signals.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <string>

#include "platform/win32.h"
#include "platform/x_display.h"
#include "private_display.h"
#include "ui_script.h"

namespace {

// Runs `child` in a child process, which ends through it, and gives the child's wait status. A
// child ends with _exit or a signal, never through exit: that would end the test program's
// private display with it.
int StatusOfChild(const std::function<void()>& child) {
  const pid_t pid = fork();
  if (pid == 0) {
    const rlimit noCore{0, 0};  // a SIGQUIT must leave no core file in the working directory
    setrlimit(RLIMIT_CORE, &noCore);
    child();
    _exit(120);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

std::string Describe(int status) {
  if (WIFSIGNALED(status)) return std::string("ended by ") + strsignal(WTERMSIG(status));
  return "exited with " + std::to_string(WEXITSTATUS(status));
}

// A signal that comes during the program's shutdown, after its last wait for events, is only
// noted in the pipe: the shutdown goes on to its end, and the exit must still say that the
// signal ended the process. The child tells the parent that it got past the signal, since a
// signal's default action would end it with the same status.
TEST(TerminationSignals, OneNotedDuringTheShutdownStillEndsTheProcess) {
  for (int signalNumber : kTerminationSignals) {
    int pastTheSignal[2];
    ASSERT_EQ(pipe(pastTheSignal), 0);
    const int status = StatusOfChild([signalNumber, &pastTheSignal] {
      CloseWindowsOnTerminationSignals();
      raise(signalNumber);
      if (write(pastTheSignal[1], "", 1) != 1) _exit(121);
      ExitUnlessSignalled(0);
    });
    close(pastTheSignal[1]);
    char said;
    const bool survived = read(pastTheSignal[0], &said, 1) == 1;
    close(pastTheSignal[0]);
    EXPECT_TRUE(survived) << strsignal(signalNumber) << " ended the process before its exit";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signalNumber)
        << strsignal(signalNumber) << ": " << Describe(status);
  }
}

constexpr int kClosedStatus = 3;

LRESULT CALLBACK ExitOnClose(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE) _exit(kClosedStatus);
  return DefWindowProcA(window, message, wParam, lParam);
}

// Only a termination signal's number read from the pipe closes the windows. A program started
// with stdout and stderr closed gets the pipe on descriptors 1 and 2, so what a library prints
// on stderr lands in it; that must change nothing.
TEST(TerminationSignals, ThePipeActsOnlyOnTheSignalsItListensFor) {
  const struct {
    const char* name;
    std::string written;
    int status;
  } cases[] = {
      {"a library's warning", "ATTENTION: default value of option vblank_mode overridden\n", 0},
      {"a noted SIGTERM", std::string(1, static_cast<char>(SIGTERM)), kClosedStatus},
  };
  for (const auto& c : cases) {
    const int status = StatusOfChild([&c] {
      ASSERT_TRUE(PlatformDisplay());
      close(1);
      close(2);
      CloseWindowsOnTerminationSignals();
      struct stat standardError {};
      if (fstat(2, &standardError) != 0 || !S_ISFIFO(standardError.st_mode)) _exit(121);
      ASSERT_TRUE(CreatePopupOf(ExitOnClose, "SignalListener", 100, 100, WS_VISIBLE));
      if (write(2, c.written.data(), c.written.size()) < 0) _exit(122);
      for (int round = 0; round < 20; ++round) PumpEvents(false);
      _exit(0);
    });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == c.status)
        << c.name << ": " << Describe(status);
  }
}

}  // namespace
