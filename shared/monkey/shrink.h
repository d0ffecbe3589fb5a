#pragma once

#include <string>
#include <vector>

#include "forms/game.h"
#include "monkey/child.h"

namespace monkey {

// A failing run cut down to the shortest prefix of its last window that still fails the
// same way when replayed as a scenario file.
struct Reproducer {
  std::vector<std::string> lines;  // a scenario: the game line first
  bool confirmed = false;          // its replay failed the same way
};

// When the failure came during a step, the prefix ends with that step; when it came as
// the window closed (a leak, a fault in a destructor), the prefix is searched by halving.
Reproducer shortestPrefix(const ChildRun& failed, long stepLimitMs,
                          const std::vector<const forms::GameDefinition*>& games);

void writeScenario(const std::string& path, const std::vector<std::string>& header,
                   const std::vector<std::string>& lines);

}  // namespace monkey
