// monkey PROGRAM [--events N] [--seed N] [--step-limit MS] [--write FILE]  |  monkey --list
// plays N random player events (20000 unless told) on the game headless, in a child process
// watched for crashes, sanitizer reports, uncaught exceptions, leaks and hangs (a step
// taking longer than the step limit, 10000 ms unless told). On a fault it prints the seed
// and the shortest failing prefix of events, and writes it as a scenario file to FILE.
#include <algorithm>
#include <chrono>
#include <cstring>
#include <iostream>
#include <string>

#include "monkey/event.h"
#include "monkey/play.h"
#include "monkey/shrink.h"
#include "scenario/games.h"

namespace {
struct Options {
  const forms::GameDefinition* game = nullptr;
  long events = 20000;
  std::uint64_t seed = 1;
  long stepLimitMs = 10000;
  std::string write;
};

bool parse(int argc, char** argv, Options& options) {
  if (argc < 2) return false;
  options.game = scenario::findGame(argv[1]);
  if (!options.game) return false;
  for (int i = 2; i + 1 < argc; i += 2) {
    const std::string flag = argv[i], value = argv[i + 1];
    if (flag == "--events")
      options.events = std::stol(value);
    else if (flag == "--seed")
      options.seed = std::stoull(value);
    else if (flag == "--step-limit")
      options.stepLimitMs = std::stol(value);
    else if (flag == "--write")
      options.write = value;
    else
      return false;
  }
  return argc % 2 == 0;
}

bool isEvent(const std::string& line) {
  return line.rfind("game ", 0) != 0 && line[0] != '#';
}

long eventsIn(const std::vector<std::string>& lines) {
  long count = 0;
  for (const std::string& line : lines) count += isEvent(line);
  return count;
}

// The monkey's own windows and events, leaving out the tries of which clicks end the program.
struct Played {
  long windows = 0, events = 0;
};
Played played(const std::vector<std::string>& lines) {
  Played p;
  bool trying = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind("game ", 0) == 0) {
      trying = i + 1 < lines.size() && lines[i + 1] == monkey::kEndingTry;
      p.windows += !trying;
    } else if (!trying) {
      p.events += isEvent(lines[i]);
    }
  }
  return p;
}

long slowestStepMs(const std::vector<long>& arrivals) {
  long slowest = 0;
  for (std::size_t i = 1; i < arrivals.size(); ++i)
    slowest = std::max(slowest, arrivals[i] - arrivals[i - 1]);
  return slowest;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
    for (const auto* g : scenario::allGames()) std::cout << g->program << "\n";
    return 0;
  }
  Options options;
  if (!parse(argc, argv, options)) {
    std::cerr << "usage: monkey PROGRAM [--events N] [--seed N] [--step-limit MS] [--write FILE]"
                 "  |  monkey --list\n";
    return 2;
  }
  const std::string& program = options.game->program;
  const std::string command = "monkey " + program + " --seed " + std::to_string(options.seed) +
                              " --events " + std::to_string(options.events);
  const auto start = std::chrono::steady_clock::now();
  const monkey::ChildRun run = monkey::runInChild(
      [&](monkey::Reporter& out) {
        return monkey::play(*options.game, options.seed, options.events, out);
      },
      options.stepLimitMs, false);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const Played p = played(run.lines);
  std::cout << program << " seed " << options.seed << ": " << p.events << " events in " << p.windows
            << " windows, " << seconds << " s (slowest step " << slowestStepMs(run.arrivals)
            << " ms): " << run.describe() << "\n";
  if (run.end == monkey::ChildRun::End::Passed) return 0;

  const monkey::Reproducer found =
      monkey::shortestPrefix(run, options.stepLimitMs, scenario::allGames());
  if (found.lines.empty()) {
    std::cout << "it failed before its first window was built\n";
    return 1;
  }
  std::cout << "the shortest failing prefix of its last window: " << eventsIn(found.lines)
            << " events, up to event " << p.events << " of the run"
            << (found.confirmed ? "" : " (its replay did not fail the same way)") << "\n";
  if (!options.write.empty()) {
    monkey::writeScenario(
        options.write, {"Found by: " + command, "Fails with " + run.describe() + "."}, found.lines);
    std::cout << "written to " << options.write << " (replay: scenario " << options.write << ")\n";
  }
  if (found.lines.size() <= 60)
    for (const std::string& line : found.lines) std::cout << "    " << line << "\n";
  return 1;
}
