/*
 * Helpers shared by the forked server children and by the test that waits on them.
 */
#include "server_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <deque>
#include <sstream>

#include "tests/support/test_files.h"

void OutputTo(const std::string& file) {
  // Appending, since the server's own children write into the same file.
  int output = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0600);
  // kCannotRun, so that CouldNotRun tells this child apart from one whose program ran.
  if (output < 0) _exit(kCannotRun);
  dup2(output, 1);
  dup2(output, 2);
}

void EndWithTheTest() {
  const pid_t test = getppid();
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  // The test may have ended before the child asked.
  if (getppid() != test) _exit(1);
}

// With WNOHANG, waitpid gives 0 while the child runs and -1 on error; both count as not ended.
bool Ended(pid_t child, int* status) { return waitpid(child, status, WNOHANG) == child; }

bool CouldNotRun(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == kCannotRun; }

std::string EndOfLog(const std::string& file) {
  std::istringstream log(ReadWhole(file));
  std::deque<std::string> last;
  for (std::string line; std::getline(log, line);) {
    last.push_back(line);
    // At most 15 lines are kept, so only the log's end survives, however long the log is.
    if (last.size() > 15) last.pop_front();
  }
  std::string end;
  for (const std::string& line : last) end += "\n  " + line;
  return end.empty() ? " (empty)" : end;
}
