#pragma once

#include <cstdint>
#include <vector>

namespace sound {

// One beep as mono 16-bit samples: a short two-tone chime with soft edges, then the pause
// that keeps beeps played back to back apart.
std::vector<std::int16_t> beepTone(int rate);

// The parts of one beep, in milliseconds.
inline constexpr int kBeepToneMs = 90;
inline constexpr int kBeepPauseMs = 60;

}  // namespace sound
