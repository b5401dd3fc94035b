/*
 * Lists running processes by reading the stat line of each numeric /proc entry into a
 * ProcessStatus.
 */
#include "process_table.h"

#include <sstream>

#include "tests/support/test_files.h"

std::vector<ProcessStatus> ProcessTable() {
  std::vector<ProcessStatus> table;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const std::string pid = entry.path().filename().string();
    if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
    // "pid (name) state parent group ...": the name may hold spaces and parentheses itself.
    const std::string stat = ReadWhole((entry.path() / "stat").string());
    // The name runs from the first '(' to the last ')', since it may hold either character.
    const size_t open = stat.find('('), close = stat.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open) continue;
    ProcessStatus process;
    process.pid = std::stoi(pid);
    process.name = stat.substr(open + 1, close - open - 1);
    std::istringstream fields(stat.substr(close + 1));
    // After the name come state, parent and group; an entry whose fields do not parse is left out.
    if (fields >> process.state >> process.parent >> process.group) table.push_back(process);
  }
  return table;
}
