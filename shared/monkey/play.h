#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "forms/game.h"
#include "monkey/child.h"

namespace monkey {

// Plays `events` random events on the game, reporting each scenario line before it runs;
// when the program ends, a fresh window goes on. Each window is checked for leaks once
// destroyed. Returns the child's exit code.
int play(const forms::GameDefinition& game, std::uint64_t seed, long events, Reporter& out);

// Runs scenario lines on one of the games and checks the destroyed window for leaks.
// Returns the child's exit code.
int replay(const std::vector<std::string>& lines,
           const std::vector<const forms::GameDefinition*>& games);

}  // namespace monkey
