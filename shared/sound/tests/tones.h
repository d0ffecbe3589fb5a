#pragma once

#include <cstdint>
#include <vector>

namespace sound_test {

// A stretch of recorded sound, in milliseconds from the start of the recording.
struct Tone {
  double startMs;
  double lengthMs;
};

// The tones in a mono recording: stretches where the level stays above a tenth of full
// scale, measured in 1 ms steps; dips shorter than 3 ms do not split a tone.
std::vector<Tone> findTones(const std::vector<std::int16_t>& samples, int rate);

// The size of the loudest sample.
int peak(const std::vector<std::int16_t>& samples);

// The tones grouped into bursts: a pause longer than gapMs starts a new burst.
std::vector<std::vector<Tone>> bursts(const std::vector<Tone>& tones, double gapMs);

}  // namespace sound_test
