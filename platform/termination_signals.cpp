#include "platform/termination_signals.h"

#include <FL/Fl.H>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "platform/window_record.h"
#include "platform/x_display.h"

namespace {

// The handler only writes the signal's number into a pipe, which every wait for events watches:
// the shutdown then runs on the program's own thread, as a close box's would.
int signalPipe[2] = {-1, -1};

bool IsTerminationSignal(int number) {
  return std::find(std::begin(kTerminationSignals), std::end(kTerminationSignals), number) !=
         std::end(kTerminationSignals);
}

void NoteSignal(int signalNumber) {
  const int savedErrno = errno;
  const unsigned char number = static_cast<unsigned char>(signalNumber);
  (void)!write(signalPipe[1], &number, 1);
  errno = savedErrno;
}

// The next termination signal noted in the pipe, or 0 when there is none. Anything else read
// from it is not one of ours and changes nothing.
int NextNotedSignal() {
  unsigned char number = 0;
  while (read(signalPipe[0], &number, 1) == 1)
    if (IsTerminationSignal(number)) return number;
  return 0;
}

[[noreturn]] void EndThrough(int signalNumber) {
  signal(signalNumber, SIG_DFL);
  raise(signalNumber);
  // A signal blocked by the caller is delivered once it is unblocked.
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signalNumber);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  _exit(128 + signalNumber);  // not reached: the signal's default action ends the process
}

void CloseWindowsThenEnd(FL_SOCKET, void*) {
  const int number = NextNotedSignal();
  if (!number) return;
  // Closing a window changes the list of live windows.
  const std::vector<HWND> windows = LiveWindows();
  for (HWND window : windows)
    if (IsLiveWindow(window) && window->kind == PlatformWindow::Kind::TopLevel)
      SendMessageA(window, WM_CLOSE, 0, 0);
  EndThrough(number);
}

bool IgnoredAtStart(int signalNumber) {
  struct sigaction current {};
  sigaction(signalNumber, nullptr, &current);
  return current.sa_handler == SIG_IGN;
}

}  // namespace

void CloseWindowsOnTerminationSignals() {
  if (signalPipe[0] >= 0 || !PlatformDisplay()) return;
  if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  Fl::add_fd(signalPipe[0], FL_READ, CloseWindowsThenEnd);
  struct sigaction action {};
  action.sa_handler = NoteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signalNumber : kTerminationSignals)
    if (!IgnoredAtStart(signalNumber)) sigaction(signalNumber, &action, nullptr);
}

void ExitUnlessSignalled(int result) {
  if (signalPipe[0] >= 0) {
    // From here on a termination signal ends the process at once; one that came before is
    // waiting in the pipe. Blocking them first keeps a handler from writing while they change.
    sigset_t termination, previous;
    sigemptyset(&termination);
    for (int signalNumber : kTerminationSignals) sigaddset(&termination, signalNumber);
    sigprocmask(SIG_BLOCK, &termination, &previous);
    for (int signalNumber : kTerminationSignals) {
      struct sigaction current {};
      sigaction(signalNumber, nullptr, &current);
      if (current.sa_handler == NoteSignal) signal(signalNumber, SIG_DFL);
    }
    if (const int noted = NextNotedSignal()) EndThrough(noted);
    sigprocmask(SIG_SETMASK, &previous, nullptr);
  }
  std::exit(result);
}
