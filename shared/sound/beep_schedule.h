#pragma once

#include <chrono>
#include <cstdint>

namespace sound {

// Decides which beeps sound, so that the sound stays with the play: the beeps of one
// handler (a series) sound whole or not at all, one after another, and a series sounds only
// where its first beep would start at most `mostLate` after its click, behind what is queued
// and, where nothing is, behind a lead-in of silence. Beeps of a series seen before follow its
// first decision. The times are the caller's.
class BeepSchedule {
 public:
  using Time = std::chrono::steady_clock::time_point;
  using Duration = std::chrono::steady_clock::duration;

  BeepSchedule(Duration beep, Duration leadIn, Duration mostLate)
      : beep_(beep), leadIn_(leadIn), mostLate_(mostLate) {}

  struct Admitted {
    int beeps = 0;        // all of those seen, or none
    bool leadIn = false;  // to be queued ahead of them
  };
  // The beeps of series `series` clicked at `clicked`, seen at `now`: what to queue.
  Admitted admit(std::uint64_t series, Time clicked, int beeps, Time now);
  // When the beeps queued so far will have sounded.
  Time soundingUntil() const { return queuedUntil_; }
  // What was queued is gone (its stream closed).
  void clear() { queuedUntil_ = {}; }

 private:
  Duration beep_;
  Duration leadIn_;
  Duration mostLate_;
  Time queuedUntil_{};
  std::uint64_t lastSeries_ = 0;
  bool lastAdmitted_ = false;
};

}  // namespace sound
