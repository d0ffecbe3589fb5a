/*
 * Switches timers and changes their intervals, and finds the one due next, including those
 * takeDue() has set aside.
 */
#include "forms/timer.h"

namespace forms {

void Timer::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  // Must come before changed(), which works out the due time from countFrom_.
  if (enabled) countFrom_ = *clock_;
  enabled_ = enabled;
  queue_->noteSettingsChange();
  changed();
}

void Timer::setInterval(int interval) {
  if (interval == interval_) return;
  interval_ = interval;
  queue_->noteSettingsChange();
  changed();
}

Timer* TimerQueue::first() const {
  Timer* soonest = latestFirst_.empty() ? nullptr : latestFirst_.back().timer;
  for (Timer* timer : taken_)
    if (timer->key_ >= 0 && (!soonest || timer->key_ < soonest->key_)) soonest = timer;
  return soonest;
}

void TimerQueue::placeTaken() {
  for (auto timer = taken_.rbegin(); timer != taken_.rend(); ++timer) {
    (*timer)->taken_ = false;
    // A timer switched off while set aside has key -1 and stays out.
    if ((*timer)->key_ >= 0) place(**timer);
  }
  taken_.clear();
}

}  // namespace forms
