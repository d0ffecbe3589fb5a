#pragma once

#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "forms/random.h"
#include "monkey/event.h"

namespace monkey {

// A random player of one window: each event is drawn, with the games' own generator, from
// what the window offers now. What shows, is enabled and has a handler is chosen far more
// often than the rest, and actions come in bursts (a key held down the same way, a button
// pressed again and again) so that games get started, answered and walked through. An
// event after which the program ended is remembered and rarely chosen again.
class Player {
 public:
  explicit Player(std::uint64_t seed) : random_(seed) {}

  Event next(forms::Window& window);
  void noteEnding(const std::string& line) { endings_.insert(line); }
  // A fresh window: the pointers of the old one are gone, the keys let go.
  void newWindow();

 private:
  Event draw(forms::Window& window);
  Event click(forms::Window& window);
  Event clickMenu(forms::Window& window);
  Event clickAnywhere(forms::Window& window);
  Event key();
  Event holdOrRelease();
  Event type(forms::Window& window);
  Event wait();
  int keyCode();
  std::string text();
  void planBurst(const Event& event);

  int between(int low, int high) { return low - 1 + random_.draw(high - low + 1); }
  bool chance(double p) { return random_.uniform() < p; }
  std::size_t pick(const std::vector<double>& weights);
  double endingWeight(const std::string& line) const;

  forms::Random random_;
  std::deque<Event> planned_;
  std::set<std::string> endings_;  // scenario lines that ended the program
  std::set<int> held_;
};

}  // namespace monkey
