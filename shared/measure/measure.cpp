// window-measure [--runs N] [--idle S] [--play S] [--input STEPS] PROGRAM: runs PROGRAM and
// window-reference (one empty QWidget) in turn on the current display and prints each figure
// beside the reference's and as a ratio to it, medians of the runs: first paint (from the
// start of the process to the first damage of its mapped window), peak RSS idle and after
// play, CPU and wakeups idle and in play. STEPS, played into the window after the idle span:
// "click X Y" (pixels from its top left), "key KEYSYM" or "wait MS", separated by commas.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "measure/process_usage.h"
#include "measure/x_watch.h"

extern char** environ;

namespace {

using measure::XWatch;

struct Options {
  int runs = 3;
  double idleSeconds = 5;
  double playSeconds = 30;
  std::string input;
  std::string program;
};

struct Figures {
  double firstPaintMs, idleKb, playKb, idleCpu, idleWakeups, playCpu, playWakeups;
  int width, height;
};

void sleepFor(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void play(XWatch& watch, const std::string& steps) {
  std::istringstream list(steps);
  for (std::string step; std::getline(list, step, ',');) {
    std::istringstream words(step);
    std::string verb;
    if (!(words >> verb)) continue;
    if (verb == "click") {
      int x, y;
      if (!(words >> x >> y)) throw std::runtime_error("click needs X Y: " + step);
      watch.click(x, y);
    } else if (verb == "key") {
      std::string keysym;
      if (!(words >> keysym)) throw std::runtime_error("key needs a keysym: " + step);
      watch.key(keysym);
    } else if (verb == "wait") {
      double ms;
      if (!(words >> ms)) throw std::runtime_error("wait needs MS: " + step);
      sleepFor(ms / 1000);
    } else {
      throw std::runtime_error("unknown step: " + step);
    }
  }
}

Figures measureOnce(const std::vector<std::string>& command, const Options& options) {
  XWatch watch;
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  const auto start = XWatch::Clock::now();
  pid_t pid;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
    throw std::runtime_error("cannot start " + command[0]);
  struct Stop {
    pid_t pid;
    ~Stop() {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
  } stop{pid};
  if (!watch.waitForFirstPaint(pid, start + std::chrono::seconds(30)))
    throw std::runtime_error(command[0] + " drew no window within 30 s");
  Figures f{};
  f.firstPaintMs = std::chrono::duration<double, std::milli>(watch.firstPaint() - start).count();
  f.width = watch.width();
  f.height = watch.height();
  sleepFor(1);  // start-up work that follows the first frame is not idling
  const auto idleFrom = measure::usageOf(pid);
  sleepFor(options.idleSeconds);
  const auto idleTo = measure::usageOf(pid);
  play(watch, options.input);
  const auto playFrom = measure::usageOf(pid);
  sleepFor(options.playSeconds);
  const auto playTo = measure::usageOf(pid);
  if (waitpid(pid, nullptr, WNOHANG) != 0) throw std::runtime_error(command[0] + " ended early");
  f.idleKb = idleTo.peakKb;
  f.playKb = playTo.peakKb;
  f.idleCpu = 100 * (idleTo.cpuSeconds - idleFrom.cpuSeconds) / options.idleSeconds;
  f.idleWakeups = (idleTo.switches - idleFrom.switches) / options.idleSeconds;
  f.playCpu = 100 * (playTo.cpuSeconds - playFrom.cpuSeconds) / options.playSeconds;
  f.playWakeups = (playTo.switches - playFrom.switches) / options.playSeconds;
  return f;
}

double median(std::vector<Figures>& runs, double Figures::*figure) {
  std::vector<double> values;
  for (const Figures& f : runs) values.push_back(f.*figure);
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

Options parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    const bool hasValue = i + 1 < argc;
    if (word == "--runs" && hasValue) {
      options.runs = std::max(1, std::atoi(argv[++i]));
    } else if (word == "--idle" && hasValue) {
      options.idleSeconds = std::atof(argv[++i]);
    } else if (word == "--play" && hasValue) {
      options.playSeconds = std::atof(argv[++i]);
    } else if (word == "--input" && hasValue) {
      options.input = argv[++i];
    } else if (word.rfind("--", 0) != 0 && options.program.empty()) {
      options.program = word;
    } else {
      throw std::runtime_error("unknown argument " + word);
    }
  }
  if (options.program.empty() || options.idleSeconds <= 0 || options.playSeconds <= 0)
    throw std::runtime_error(
        "usage: window-measure [--runs N] [--idle S] [--play S] [--input STEPS] PROGRAM");
  return options;
}

// A bare program name is one built beside this tool.
std::string programPath(const std::string& name) {
  if (name.find('/') != std::string::npos) return name;
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

void printRow(const char* label, double program, double reference) {
  char ratio[32] = "-";
  if (reference > 0) std::snprintf(ratio, sizeof ratio, "%.2f×", program / reference);
  std::printf("%-26s %10.2f %10.2f  %s\n", label, program, reference, ratio);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Options options = parse(argc, argv);
    const std::string program = programPath(options.program);
    const std::string reference = programPath("window-reference");
    std::vector<Figures> programRuns, referenceRuns;
    for (int run = 0; run < options.runs; ++run) {
      programRuns.push_back(measureOnce({program}, options));
      const Figures& first = programRuns.front();
      referenceRuns.push_back(measureOnce(
          {reference, std::to_string(first.width), std::to_string(first.height)}, options));
    }
    const std::string name = std::filesystem::path(options.program).filename().string();
    std::printf("%s beside window-reference (one empty QWidget of %d×%d px), medians of %d runs\n",
                name.c_str(), programRuns.front().width, programRuns.front().height, options.runs);
    std::printf("%-26s %10s %10s  %s\n", "figure", name.c_str(), "reference", "ratio");
    const auto row = [&](const char* label, double Figures::*figure, double scale = 1) {
      printRow(label, median(programRuns, figure) * scale, median(referenceRuns, figure) * scale);
    };
    row("first paint, ms", &Figures::firstPaintMs);
    row("peak RSS idle, MB", &Figures::idleKb, 1 / 1024.0);
    row("peak RSS after play, MB", &Figures::playKb, 1 / 1024.0);
    row("CPU idle, % of a core", &Figures::idleCpu);
    row("wakeups/s idle", &Figures::idleWakeups);
    row("CPU in play, % of a core", &Figures::playCpu);
    row("wakeups/s in play", &Figures::playWakeups);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "window-measure: " << error.what() << "\n";
    return 2;
  }
}
