#pragma once

#include <cstdint>
#include <string>

#include "forms/game.h"
#include "monkey/child.h"

namespace monkey {

// The line a run reports when a window's events are over, before the window is destroyed.
extern const std::string kWindowEnds;

// Plays `events` random events on the game, reporting each scenario line before it runs;
// when the program ends, a fresh window goes on. Each window is checked for leaks once
// destroyed. Returns the child's exit code.
int play(const forms::GameDefinition& game, std::uint64_t seed, long events, Reporter& out);

// Runs a scenario file and checks the destroyed window for leaks. Returns the child's exit
// code.
int replay(const std::string& path);

}  // namespace monkey
