// window-measure [--runs N] [--idle S] [--play S] [--input STEPS] PROGRAM: runs PROGRAM and
// window-reference (one empty QWidget) in turn on the current display and prints each figure
// beside the reference's and as a ratio to it, medians of the runs: first paint (from the
// start of the process to the first damage of its mapped window), peak RSS idle and after
// play, CPU and wakeups idle and in play, frames a second idle and in play, and the median
// and longest interval between frames in play (from the X server's times of the window's
// drawing). STEPS, played into the window after the idle span: "click X Y" (pixels from its
// top left), "key KEYSYM" or "wait MS", separated by commas. One connection to the display
// stays open for the whole run, so a server that resets when its last client leaves does
// not reset between the programs.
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
  double firstPaintMs, idleKb, playKb, idleCpu, idleWakeups, idleFrames, playCpu, playWakeups,
      playFrames, medianFrameMs, longestFrameMs, slowFramesPercent;
  int width, height;
};

// The median and the longest interval between frames, and the share of intervals longer
// than two frames of a 60 Hz screen; all 0 with fewer than two frames.
struct FrameIntervals {
  double medianMs = 0, longestMs = 0, slowPercent = 0;
};
FrameIntervals frameIntervals(const std::vector<unsigned long>& frames) {
  std::vector<double> intervals;
  for (std::size_t k = 1; k < frames.size(); ++k)
    intervals.push_back(static_cast<double>(frames[k] - frames[k - 1]));
  if (intervals.empty()) return {};
  std::sort(intervals.begin(), intervals.end());
  const std::size_t n = intervals.size();
  const double median = n % 2 ? intervals[n / 2] : (intervals[n / 2 - 1] + intervals[n / 2]) / 2;
  const auto slow = intervals.end() - std::upper_bound(intervals.begin(), intervals.end(), 33.0);
  return {median, intervals.back(), 100.0 * static_cast<double>(slow) / static_cast<double>(n)};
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
      watch.watchFramesFor(ms / 1000);
    } else {
      throw std::runtime_error("unknown step: " + step);
    }
  }
}

Figures measureOnce(XWatch& watch, const std::vector<std::string>& command,
                    const Options& options) {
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
  watch.watchFramesFor(1);  // start-up work that follows the first frame is not idling
  watch.takeFrames();
  const auto idleFrom = measure::usageOf(pid);
  watch.watchFramesFor(options.idleSeconds);
  const auto idleTo = measure::usageOf(pid);
  f.idleFrames = watch.takeFrames().size() / options.idleSeconds;
  play(watch, options.input);
  watch.takeFrames();
  const auto playFrom = measure::usageOf(pid);
  watch.watchFramesFor(options.playSeconds);
  const auto playTo = measure::usageOf(pid);
  const std::vector<unsigned long> frames = watch.takeFrames();
  f.playFrames = frames.size() / options.playSeconds;
  const FrameIntervals intervals = frameIntervals(frames);
  f.medianFrameMs = intervals.medianMs;
  f.longestFrameMs = intervals.longestMs;
  f.slowFramesPercent = intervals.slowPercent;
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
    XWatch watch;
    std::vector<Figures> programRuns, referenceRuns;
    for (int run = 0; run < options.runs; ++run) {
      programRuns.push_back(measureOnce(watch, {program}, options));
      const Figures& first = programRuns.front();
      referenceRuns.push_back(measureOnce(
          watch, {reference, std::to_string(first.width), std::to_string(first.height)}, options));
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
    row("frames/s idle", &Figures::idleFrames);
    row("CPU in play, % of a core", &Figures::playCpu);
    row("wakeups/s in play", &Figures::playWakeups);
    row("frames/s in play", &Figures::playFrames);
    row("median frame interval, ms", &Figures::medianFrameMs);
    row("longest frame interval, ms", &Figures::longestFrameMs);
    row("intervals over 33 ms, %", &Figures::slowFramesPercent);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "window-measure: " << error.what() << "\n";
    return 2;
  }
}
