#pragma once

#include <vector>

#include <string>
#include "forms/game.h"

namespace monkey {

// The clicks that end the program straight after Load (Exit and the like), each found on a
// window of its own, as scenario lines.
std::vector<std::string> endingClicks(const forms::GameDefinition& game);

}  // namespace monkey
