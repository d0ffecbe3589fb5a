#pragma once

#include "forms/game.h"

namespace sound_test {

// A game of the sound tests' own, "BeepTest" titled "Beep Test Window": its buttons One,
// Three and Five beep that many times in one handler, as the games' handlers do, each such
// click counts in the field "Clicks", and Exit ends the game.
const forms::GameDefinition& beepingGame();

inline constexpr const char* kProgram = "BeepTest";
inline constexpr const char* kTitle = "Beep Test Window";

}  // namespace sound_test
