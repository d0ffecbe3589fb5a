/*
 * Synthesizes a beep by summing two sines under a linear envelope, leaving the zero-filled tail of
 * the buffer as the pause.
 */
#include "sound/beep_tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound {

std::vector<std::int16_t> beepTone(int rate) {
  const double tone = kBeepToneMs / 1000.0;
  const int toneSamples = rate * kBeepToneMs / 1000;
  // At 48000 Hz this is 7200 samples, of which the loop fills the first 4320.
  std::vector<std::int16_t> samples(
      static_cast<std::size_t>(rate * (kBeepToneMs + kBeepPauseMs) / 1000));
  for (int i = 0; i < toneSamples; ++i) {
    const double t = static_cast<double>(i) / rate;
    // A quick rise and a slower fall, so neither end clicks.
    const double edge = std::min({1.0, t / 0.005, (tone - t) / 0.02});
    // The weights add up to 0.85, so samples stay within 17000 and fit 16 bits.
    const double value = edge * (0.6 * std::sin(2 * std::numbers::pi * 880 * t) +
                                 0.25 * std::sin(2 * std::numbers::pi * 1320 * t));
    samples[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(value * 20000);
  }
  return samples;
}

}  // namespace sound
