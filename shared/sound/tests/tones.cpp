/*
 * Finds the loud stretches in 16-bit samples and groups them by the pauses between them. findTones
 * returns its tones in time order, and bursts counts on that order, since it compares each tone
 * only with the one before it.
 */
#include "sound/tests/tones.h"

#include <algorithm>
#include <cstdlib>

namespace sound_test {

std::vector<Tone> findTones(const std::vector<std::int16_t>& samples, int rate) {
  const int step = rate / 1000;
  const int level = 32768 / 10;
  const int longestDip = 3;
  std::vector<Tone> tones;
  int toneStart = -1, lastLoud = -1;
  const int steps = static_cast<int>(samples.size()) / step;
  for (int ms = 0; ms < steps; ++ms) {
    int peak = 0;
    for (int i = ms * step; i < (ms + 1) * step; ++i) peak = std::max(peak, std::abs(samples[i]));
    if (peak < level) {
      // A dip ends the tone only once it is too long: with the last loud step at 10, steps 11 to
      // 13 keep it open and 14 closes it, its length still counted up to step 10.
      if (toneStart >= 0 && ms - lastLoud > longestDip) {
        tones.push_back({double(toneStart), double(lastLoud + 1 - toneStart)});
        toneStart = -1;
      }
      continue;
    }
    if (toneStart < 0) toneStart = ms;
    lastLoud = ms;
  }
  if (toneStart >= 0) tones.push_back({double(toneStart), double(lastLoud + 1 - toneStart)});
  return tones;
}

int peak(const std::vector<std::int16_t>& samples) {
  int loudest = 0;
  for (std::int16_t sample : samples) loudest = std::max(loudest, std::abs(int(sample)));
  return loudest;
}

std::vector<std::vector<Tone>> bursts(const std::vector<Tone>& tones, double gapMs) {
  std::vector<std::vector<Tone>> result;
  for (const Tone& tone : tones) {
    const bool apart =
        result.empty() ||
        tone.startMs - (result.back().back().startMs + result.back().back().lengthMs) > gapMs;
    if (apart) result.emplace_back();
    result.back().push_back(tone);
  }
  return result;
}

}  // namespace sound_test
