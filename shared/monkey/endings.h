#pragma once

#include <functional>
#include <string>
#include <vector>

#include "forms/game.h"

namespace monkey {

// The clicks that end the program straight after Load (Exit and the like), as scenario
// lines, each tried on a window of its own. Each try is told to `tell` first as the lines
// of its scenario, so that a fault in one is found like any other.
std::vector<std::string> endingClicks(const forms::GameDefinition& game,
                                      const std::function<void(const std::string&)>& tell);

}  // namespace monkey
