#include "platform/display_mode_guard.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "platform/termination_signals.h"

namespace {

pid_t guard = 0;
int dismissSocket = -1;  // the program's end of the pair

// The guard keeps only its own end of the pair and no terminal: a copy of the program's X
// connection or of the pair's other end would keep either open after the program has gone.
void KeepOnly(int kept) {
  int nothing = open("/dev/null", O_RDWR);
  for (int standard = 0; standard < 3 && nothing >= 0; ++standard) dup2(nothing, standard);
  if (kept > 3) close_range(3, static_cast<unsigned>(kept) - 1, 0);
  close_range(static_cast<unsigned>(kept) + 1, UINT_MAX, 0);
}

[[noreturn]] void RunGuard(int waitSocket, const char* displayName, void (*restore)(Display*)) {
  // Ctrl+C, a closed terminal and a "kill all" reach the whole process group; the guard stays
  // until the program itself has ended.
  for (int signalNumber : kTerminationSignals) signal(signalNumber, SIG_IGN);
  KeepOnly(waitSocket);
  char dismissed;
  ssize_t got;
  do {
    got = read(waitSocket, &dismissed, 1);
  } while (got < 0 && errno == EINTR);
  if (got <= 0) {
    if (Display* display = XOpenDisplay(displayName)) {
      restore(display);
      XCloseDisplay(display);
    }
  }
  // Nothing of the program's own exit (its atexit work, its buffers) belongs to the guard.
  _exit(0);
}

}  // namespace

void StartDisplayModeGuard(const char* displayName, void (*restore)(Display*)) {
  if (guard) return;
  int pair[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) return;
  pid_t forked = fork();
  if (forked == 0) RunGuard(pair[0], displayName, restore);
  close(pair[0]);
  if (forked < 0) {
    close(pair[1]);
    return;
  }
  guard = forked;
  dismissSocket = pair[1];
}

void DismissDisplayModeGuard() {
  if (!guard) return;
  // A guard that is already gone must not end the program with SIGPIPE.
  const char dismissed = 1;
  while (send(dismissSocket, &dismissed, 1, MSG_NOSIGNAL) < 0 && errno == EINTR) {
  }
  close(dismissSocket);
  while (waitpid(guard, nullptr, 0) < 0 && errno == EINTR) {
  }
  guard = 0;
  dismissSocket = -1;
}
