/*
 * Runs a body in a forked process and watches it through a pipe. The child reports a line before
 * each step; the parent splits the bytes into lines, notes when they came, and takes too long a
 * silence for a hang. When the pipe closes, the exit status decides between passed and failed.
 * runChild turns exceptions and leaks into exit codes, which describe puts into words.
 */
#include "monkey/child.h"

#include "monkey/leaks.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <stdexcept>

namespace monkey {

void Reporter::line(const std::string& text) {
  const std::string out = text + "\n";
  // write may accept only part of the text, so the loop goes on from what was sent.
  for (std::size_t sent = 0; sent < out.size();) {
    const ssize_t n = write(fd_, out.data() + sent, out.size() - sent);
    if (n <= 0) std::_Exit(2);  // the parent is gone
    sent += static_cast<std::size_t>(n);
  }
}

std::string ChildRun::describe() const {
  switch (end) {
    case End::Passed:
      return "no fault";
    case End::Hung:
      return "a hang (a step that never ended)";
    case End::Failed:
      break;
  }
  // The exit status has a meaning only for a child that exited by itself, so a signal is ruled out
  // first.
  if (WIFSIGNALED(status))
    return std::string("killed by signal ") + std::to_string(WTERMSIG(status)) + " (" +
           strsignal(WTERMSIG(status)) + ")";
  switch (WEXITSTATUS(status)) {
    case kUncaughtException:
      return "an uncaught exception";
    case kLeak:
      return "a leak";
    case 1:
      return "a sanitizer report";
    default:
      return "exit status " + std::to_string(WEXITSTATUS(status));
  }
}

namespace {
[[noreturn]] void runChild(const std::function<int(Reporter&)>& body, int fd, bool quiet) {
  // Only the standard streams are redirected; the reporter writes to the pipe's own descriptor, so
  // its lines still reach the parent.
  if (quiet) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
  }
  Reporter reporter(fd);
  int code = 0;
  try {
    code = body(reporter);
  } catch (const std::exception& e) {
    std::cerr << "uncaught exception: " << e.what() << std::endl;
    code = kUncaughtException;
  } catch (...) {
    std::cerr << "uncaught exception of an unknown type" << std::endl;
    code = kUncaughtException;
  }
  // A leak the check at a window's close missed (a stale pointer left on the stack) is
  // found now, when the stack holds little; the sanitizers' own check at exit would end
  // the child like any report, so it is left out.
  if (code == 0 && leaked()) code = kLeak;
  close(fd);
  std::_Exit(code);
}

void stop(pid_t pid) {
  kill(pid, SIGABRT);
  // Allows about 5 seconds (50 waits of 100 ms) for the abort to finish before SIGKILL, which
  // cannot be caught. Either way waitpid collects the child, so no zombie stays behind.
  for (int i = 0; i < 50; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    usleep(100000);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}
}  // namespace

ChildRun runInChild(const std::function<int(Reporter&)>& body, long stepLimitMs, bool quiet) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
  // Output still buffered at the fork would be copied into the child and could be printed twice.
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    close(fds[0]);
    runChild(body, fds[1], quiet);
  }
  // While the parent held a write end, read would never report the end of the pipe, and a child
  // that had exited would pass for a hang.
  close(fds[1]);
  const auto start = std::chrono::steady_clock::now();
  auto elapsed = [&] {
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::steady_clock::now() - start)
                                 .count());
  };
  ChildRun run;
  std::string partial;
  char buffer[65536];
  for (;;) {
    pollfd watched{fds[0], POLLIN, 0};
    // The limit starts anew with each wait: at 5000, a child that reports every 4000 ms may run on
    // indefinitely.
    const int ready = poll(&watched, 1, static_cast<int>(stepLimitMs));
    if (ready == 0) {
      stop(pid);
      // stop drops the wait status, so status stays 0 here and describe has to look at end first.
      run.end = ChildRun::End::Hung;
      break;
    }
    if (ready < 0) continue;  // interrupted
    const ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n <= 0) {
      waitpid(pid, &run.status, 0);
      const bool clean = WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0;
      run.end = clean ? ChildRun::End::Passed : ChildRun::End::Failed;
      break;
    }
    partial.append(buffer, static_cast<std::size_t>(n));
    // A read can stop mid-line: "click A\ncli" yields one line and keeps "cli" for the next read.
    for (std::size_t newline; (newline = partial.find('\n')) != std::string::npos;) {
      run.lines.push_back(partial.substr(0, newline));
      run.arrivals.push_back(elapsed());
      partial.erase(0, newline + 1);
    }
  }
  close(fds[0]);
  return run;
}

}  // namespace monkey
