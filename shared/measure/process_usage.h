#pragma once

#include <sys/types.h>

namespace measure {

// What a running process has used so far, summed over its live threads.
struct ProcessUsage {
  double cpuSeconds = 0;
  long switches = 0;  // voluntary and involuntary context switches: its wakeups
  long peakKb = 0;    // peak resident set size
};

ProcessUsage usageOf(pid_t pid);

}  // namespace measure
