/*
 * Seeding spreads one number over the four state words. draw() takes a scripted result if one
 * waits; otherwise it scales uniform(), which takes the top bits of next().
 */
#include "forms/random.h"

#include <string>

namespace forms {

namespace {
std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}
}  // namespace

Random::Random(std::uint64_t seed) {
  reseed(seed);
}

void Random::reseed(std::uint64_t seed) {
  ++uses_;
  for (auto& word : state_) word = splitmix(seed);
}

std::uint64_t Random::next() {
  const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
  // Taken before the lines below change state_[1], as the last xor needs the old word.
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = rotl(state_[3], 45);
  return result;
}

double Random::uniform() {
  ++uses_;
  return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

int Random::draw(int n) {
  ++uses_;
  if (!scripted_.empty()) {
    const int result = scripted_.front();
    // Popped before the check, so a result that does not fit is used up too.
    scripted_.pop_front();
    if (result < 1 || result > n)
      throw ScriptedDrawError("scripted draw " + std::to_string(result) + " is outside 1.." +
                              std::to_string(n));
    return result;
  }
  // uniform() stays below 1: for n = 9, 0.99 gives 8 + 1 = 9.
  return static_cast<int>(uniform() * n) + 1;
}

}  // namespace forms
