#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <vector>

namespace forms {

// A scripted draw that does not fit the range of the draw that takes it.
class ScriptedDrawError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The games' one random source: the same sequence on every run and every build
// (xoshiro256** seeded through splitmix64, [0, 1) from the top 53 bits), reseeding from a
// clock the host supplies, and results that tests script ahead of the generator.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0x5eed);

  // A whole number from 1 to n.
  int draw(int n);
  double uniform();
  void reseed(std::uint64_t seed);
  void reseedFromClock() { reseed(clock_ ? clock_() : 0); }
  void setClock(std::function<std::uint64_t()> clock) { clock_ = std::move(clock); }

  void script(const std::vector<int>& results) {
    scripted_.insert(scripted_.end(), results.begin(), results.end());
  }
  std::size_t pendingScripted() const { return scripted_.size(); }
  // Counts the draws and reseeds so far.
  unsigned long uses() const { return uses_; }

 private:
  std::uint64_t next();
  std::uint64_t state_[4];
  std::deque<int> scripted_;
  std::function<std::uint64_t()> clock_;
  unsigned long uses_ = 0;
};

}  // namespace forms
