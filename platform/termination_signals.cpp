#include "platform/termination_signals.h"

#include <FL/Fl.H>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/window_record.h"
#include "platform/x_display.h"

namespace {

// The handler only writes the signal's number into a pipe, which the event loop watches: the
// shutdown then runs on the program's own thread, between two messages, as a close box's would.
int signalPipe[2] = {-1, -1};

void NoteSignal(int signalNumber) {
  const int savedErrno = errno;
  const unsigned char number = static_cast<unsigned char>(signalNumber);
  (void)!write(signalPipe[1], &number, 1);
  errno = savedErrno;
}

void CloseWindowsThenEnd(FL_SOCKET pipeEnd, void*) {
  unsigned char number = 0;
  if (read(pipeEnd, &number, 1) != 1) return;
  // Closing a window changes the list of live windows.
  const std::vector<HWND> windows = LiveWindows();
  for (HWND window : windows)
    if (IsLiveWindow(window) && window->kind == PlatformWindow::Kind::TopLevel)
      SendMessageA(window, WM_CLOSE, 0, 0);
  signal(number, SIG_DFL);
  raise(number);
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
