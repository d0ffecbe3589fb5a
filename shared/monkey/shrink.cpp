/*
 * Cuts a failed run down to its last window and replays that in child processes to see whether it
 * fails the same way. If the run broke off during a step, the last line is already the culprit and
 * one replay confirms it. If it failed after the window's end, any earlier step may be the cause,
 * so the prefix length is searched.
 */
#include "monkey/shrink.h"

#include <filesystem>
#include <fstream>

#include "monkey/event.h"
#include "monkey/play.h"

namespace monkey {

void writeScenario(const std::string& path, const std::vector<std::string>& header,
                   const std::vector<std::string>& lines) {
  // Empty for a bare file name, which needs no directory.
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent);
  std::ofstream file(path);
  for (const std::string& line : header) file << "# " << line << "\n";
  for (const std::string& line : lines) file << line << "\n";
}

namespace {
// Replays the first `count` lines in a quiet child: do they fail as the run did?
bool failsAlike(const std::vector<std::string>& lines, std::size_t count, const ChildRun& failed,
                long limitMs, const std::vector<const forms::GameDefinition*>& games) {
  const std::vector<std::string> prefix(lines.begin(), lines.begin() + static_cast<long>(count));
  const ChildRun run = runInChild([&](Reporter&) { return replay(prefix, games); }, limitMs, true);
  // Several kinds of fault share one end value, so the descriptions must match too.
  return run.end == failed.end && run.describe() == failed.describe();
}
}  // namespace

Reproducer shortestPrefix(const ChildRun& failed, long stepLimitMs,
                          const std::vector<const forms::GameDefinition*>& games) {
  std::size_t start = failed.lines.size();
  while (start > 0 && failed.lines[start - 1].rfind("game ", 0) != 0) --start;
  // No game line was reported, so there is nothing to replay.
  if (start == 0) return {};
  --start;
  std::vector<std::string> window(failed.lines.begin() + static_cast<long>(start),
                                  failed.lines.end());
  const bool atClose = window.back() == kWindowEnds;
  if (atClose) window.pop_back();
  // A replay skips the monkey's choosing, so it takes no longer than the run did.
  const long limit = failed.arrivals.back() - failed.arrivals[start] + stepLimitMs;

  Reproducer found{window, failsAlike(window, window.size(), failed, limit, games)};
  if (!found.confirmed || !atClose) return found;
  std::size_t fails = window.size(), passes = 0;  // prefix lengths known to fail, to pass
  // Keeps fails at a length that failed and passes at one that passed or is zero. With 10 lines
  // and a fault needing 7, it tries 5 (passes), 7 (fails) and 6 (passes), then stops at 7. This
  // relies on longer prefixes failing once a shorter one does.
  while (fails - passes > 1) {
    const std::size_t middle = passes + (fails - passes) / 2;
    (failsAlike(window, middle, failed, limit, games) ? fails : passes) = middle;
  }
  found.lines.resize(fails);
  return found;
}

}  // namespace monkey
