/*
 * Finds the guard as the program's processes on this display minus the show itself, kills it with
 * SIGKILL because it ignores termination signals, then polls until its pid leaves that list.
 */
#include "mode_guard.h"

#include <signal.h>

#include <algorithm>
#include <vector>

bool EndTheModeGuard(const ShowProcess& show, const std::string& displayName) {
  std::vector<int> guards = ProgramProcesses(displayName);
  guards.erase(std::remove(guards.begin(), guards.end(), show.pid()), guards.end());
  if (guards.size() != 1) {
    ADD_FAILURE() << "expected one guard beside the show, found " << guards.size();
    return false;
  }
  kill(guards[0], SIGKILL);
  return WaitUntil(
      [&] {
        const std::vector<int> left = ProgramProcesses(displayName);
        return std::find(left.begin(), left.end(), guards[0]) == left.end();
      },
      kPatience);
}
