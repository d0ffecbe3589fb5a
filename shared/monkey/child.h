#pragma once

#include <functional>
#include <string>
#include <vector>

namespace monkey {

// How a child ends besides a sanitizer's report or a signal.
constexpr int kUncaughtException = 3;
constexpr int kLeak = 4;

// The child's side: each step's line goes to the watching parent before the step runs.
class Reporter {
 public:
  explicit Reporter(int fd) : fd_(fd) {}
  void line(const std::string& text);

 private:
  int fd_;
};

// A body run in a child process while the parent watches: a step that takes longer than
// the step limit counts as a hang, and the child is stopped with SIGABRT (the sanitizers
// print where it was), then killed.
struct ChildRun {
  enum class End { Passed, Failed, Hung };
  End end = End::Passed;
  int status = 0;                  // as waitpid gives it
  std::vector<std::string> lines;  // as reported, the last one the step that failed
  std::vector<long> arrivals;      // ms since the start, one per line
  std::string describe() const;
};

// quiet: the child's output goes nowhere (for the runs that search a shorter failure).
ChildRun runInChild(const std::function<int(Reporter&)>& body, long stepLimitMs, bool quiet);

}  // namespace monkey
