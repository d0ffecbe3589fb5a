#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>

#include "sound/application.h"

namespace sound {

struct BeepQueue;

// Plays the system beep, a short chime, as an event sound of the application, from a worker
// thread started at the first beep, which opens the sound library then. The beeps of one
// handler come together and are heard one after another, each whole with its pause, so five
// beeps of one handler are heard as five; a handler's beeps are dropped together where they
// would start more than half a second after their click, so that quick hits never leave the
// sound behind the play. Without a server, or after it went away, beeps are silent and the
// next try to reach it waits a while. The caller never waits: beep() only queues. The
// destructor drops what is queued, cuts what sounds, and waits only briefly for the worker,
// so the program ends at once.
class Beeper {
 public:
  explicit Beeper(Application application) : application_(std::move(application)) {}
  Beeper(const Beeper&) = delete;
  Beeper& operator=(const Beeper&) = delete;
  ~Beeper();

  void beep();

 private:
  Application application_;
  std::shared_ptr<BeepQueue> queue_;  // shared with the worker, which may outlive this
  std::thread worker_;
  std::uint64_t series_ = 0;  // the handler's whose beeps come now
  std::chrono::steady_clock::time_point seriesStarted_;
};

}  // namespace sound
