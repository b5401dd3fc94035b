// What /proc says of the processes running now: enough for a test to find the program's
// processes, the guard it leaves, or what is left of a server it started.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

struct ProcessStatus {
  pid_t pid = 0;
  std::string name;  // the process name (comm), at most 15 characters
  char state = 0;    // 'Z' for one that has ended but is not reaped yet
  pid_t parent = 0, group = 0;

  // Its folder under /proc, for what the status does not hold (executable, environment).
  std::filesystem::path Folder() const { return "/proc/" + std::to_string(pid); }
};

// Every process /proc lists; one that ends while it is read may be missing.
std::vector<ProcessStatus> ProcessTable();
