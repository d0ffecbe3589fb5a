#pragma once

#include <vector>

#include "forms/game.h"

namespace scenario {

// Every game of the collection, for the tools that can open any of them.
const std::vector<const forms::GameDefinition*>& allGames();

}  // namespace scenario
