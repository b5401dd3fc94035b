// A shell script (sh -c) run beside the test, for instance to answer a dialog from outside
// while the test waits in it. wait() gives its exit code; the destructor waits too, so that no
// script outlives the test that started it.
#pragma once

#include <spawn.h>
#include <sys/wait.h>

#include <string>

extern char** environ;

class ShellScript {
 public:
  explicit ShellScript(const std::string& script) {
    const char* argv[] = {"sh", "-c", script.c_str(), nullptr};
    if (posix_spawnp(&child_, "sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
      child_ = -1;
  }
  ~ShellScript() { wait(); }
  ShellScript(const ShellScript&) = delete;
  ShellScript& operator=(const ShellScript&) = delete;

  // The exit code; -1 when the script could not start or did not exit by itself.
  int wait() {
    if (child_ > 0) {
      int status = 0;
      if (waitpid(child_, &status, 0) == child_ && WIFEXITED(status))
        exitCode_ = WEXITSTATUS(status);
      child_ = -1;
    }
    return exitCode_;
  }

 private:
  pid_t child_ = -1;
  int exitCode_ = -1;
};
