/*
 * Reads what a process has used from its /proc entry: peak memory from the process's own status,
 * run time and context switches added up over the entries under task.
 */
#include "measure/process_usage.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace measure {

namespace {
// A field or file that is absent gives 0. The match must start the line, so
// voluntary_ctxt_switches does not also match the nonvoluntary line.
long statusField(const std::filesystem::path& status, const std::string& name) {
  std::ifstream in(status);
  for (std::string line; std::getline(in, line);)
    if (line.rfind(name + ":", 0) == 0) return std::stol(line.substr(name.size() + 1));
  return 0;
}
}  // namespace

ProcessUsage usageOf(pid_t pid) {
  const std::filesystem::path process = "/proc/" + std::to_string(pid);
  ProcessUsage usage;
  usage.peakKb = statusField(process / "status", "VmHWM");
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator(process / "task", error)) {
    // schedstat counts run time in nanoseconds, finer than the clock ticks of stat.
    std::ifstream schedstat(task.path() / "schedstat");
    double ns = 0;
    if (schedstat >> ns) usage.cpuSeconds += ns / 1e9;
    usage.switches += statusField(task.path() / "status", "voluntary_ctxt_switches") +
                      statusField(task.path() / "status", "nonvoluntary_ctxt_switches");
  }
  return usage;
}

}  // namespace measure
