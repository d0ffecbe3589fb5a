#pragma once

#include <memory>
#include <thread>

namespace view {

struct BeepQueue;

// Plays the system beep as a short tone through the desktop's sound server, from a worker
// thread started at the first beep. Beeps that come together queue and play one after
// another, each whole with its pause, so five beeps of one handler are heard as five.
// Without a server, or after it went away, beeps are silent and the next try to reach it
// waits a while; the caller never waits. The destructor drops what is queued, cuts what
// sounds, and waits only briefly for the worker, so the program ends at once.
class Beeper {
 public:
  Beeper() = default;
  Beeper(const Beeper&) = delete;
  Beeper& operator=(const Beeper&) = delete;
  ~Beeper();

  void beep();

 private:
  std::shared_ptr<BeepQueue> queue_;  // shared with the worker, which may outlive this
  std::thread worker_;
};

}  // namespace view
