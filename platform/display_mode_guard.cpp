#include "platform/display_mode_guard.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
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

// The guard gives up rather than outlive the program for long: a server that does not answer
// (another client holds a grab, say) would otherwise keep it waiting as long as that lasts.
constexpr unsigned kRestoreSeconds = 2;

// Nothing of the program's own exit (its atexit work, its static objects, its buffers) belongs
// to the guard, so every way out of it is _exit. Xlib's default handlers, which the guard
// inherits, would call exit on a lost connection or a refused request.
[[noreturn]] void EndGuard() { _exit(0); }
void EndGuardOnSignal(int) { EndGuard(); }
int EndGuardOnLostServer(Display*) { EndGuard(); }
// A refused request leaves the guard to finish its restore as well as it can.
int IgnoreRefusedRequest(Display*, XErrorEvent*) { return 0; }

void RestoreWithin(const char* displayName, void (*restore)(Display*)) {
  signal(SIGALRM, EndGuardOnSignal);
  alarm(kRestoreSeconds);
  XSetIOErrorHandler(EndGuardOnLostServer);
  XSetErrorHandler(IgnoreRefusedRequest);
  if (Display* display = XOpenDisplay(displayName)) {
    restore(display);
    XCloseDisplay(display);
  }
}

[[noreturn]] void RunGuard(int waitSocket, const char* displayName, void (*restore)(Display*)) {
  // A session of its own and a name of its own: what ends the program from outside, a kill of
  // its process group (a shell's kill %1), a closed terminal, or a kill by the program's name,
  // does not reach the guard. The termination signals are ignored too, for a kill that names
  // every process ("kill -TERM -1"); the guard stays until the program itself has ended.
  setsid();
  prctl(PR_SET_NAME, kDisplayModeGuardName);
  for (int signalNumber : kTerminationSignals) signal(signalNumber, SIG_IGN);
  // The mask comes through the fork from whatever started the program; one that blocks SIGALRM
  // would take away the guard's bound on its restore.
  sigset_t nothingBlocked;
  sigemptyset(&nothingBlocked);
  sigprocmask(SIG_SETMASK, &nothingBlocked, nullptr);
  KeepOnly(waitSocket);
  char dismissed;
  ssize_t got;
  do {
    got = read(waitSocket, &dismissed, 1);
  } while (got < 0 && errno == EINTR);
  if (got <= 0) RestoreWithin(displayName, restore);
  EndGuard();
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
