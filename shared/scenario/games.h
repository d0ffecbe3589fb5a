#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "forms/game.h"

namespace scenario {

// Every game of the collection, for the tools that can open any of them.
const std::vector<const forms::GameDefinition*>& allGames();

// The game among games whose program has that name, or nullptr.
inline const forms::GameDefinition* findGame(
    const std::string& program,
    const std::vector<const forms::GameDefinition*>& games = allGames()) {
  auto it =
      std::find_if(games.begin(), games.end(), [&](auto* g) { return g->program == program; });
  return it == games.end() ? nullptr : *it;
}

}  // namespace scenario
