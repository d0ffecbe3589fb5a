#pragma once

#include <functional>
#include <string>
#include <vector>

namespace forms {

class Timer;

// The timers that will tick, ordered by when they fall due, ties in the order the timers were
// added: the order in which the window runs their ticks. Each timer reports its own changes.
// The window takes each timer due in turn and restarts its count. A timer taken while others
// are due with it is placed again only once their ticks have run: until then it cannot be the
// soonest.
class TimerQueue {
 public:
  Timer* first() const;
  inline Timer* takeDue(long time);  // the soonest timer due by time, or null
  inline void update(Timer& timer);  // its due time has changed
  // Counts the writes that switched a timer or changed its interval.
  unsigned long settingsChanges() const { return settingsChanges_; }
  void noteSettingsChange() { ++settingsChanges_; }

 private:
  // The due time and the order listed in one number, so that the queue compares no timer.
  struct Entry {
    long key;
    Timer* timer;
  };
  static constexpr long kOrders = 1 << 16;  // more timers than any layout holds
  inline void place(Timer& timer);
  inline void walkToFront(std::vector<Entry>::iterator slot, Entry entry);
  void placeTaken();
  // Sorted with the soonest at the back. The taken timers of one due time go back the latest
  // first, each then one step from the back: no walk past those due with it every tick.
  std::vector<Entry> latestFirst_;
  std::vector<Timer*> taken_;
  long placeTakenFrom_ = 0;  // the key from which the taken timers may be the soonest
  unsigned long settingsChanges_ = 0;
};

// A timer ticks when the time counted since it was enabled, or since its last tick,
// reaches its current interval. Enabling a running timer or writing its interval never
// restarts the count; switching it off and on again does. An interval below 1 never ticks.
class Timer {
 public:
  // order: its place among the queue's timers, which breaks ties between equal due times
  Timer(std::string name, const long* clock, TimerQueue* queue, int order)
      : name_(std::move(name)), clock_(clock), queue_(queue), order_(order) {}

  const std::string& name() const { return name_; }
  bool enabled() const { return enabled_; }
  int interval() const { return interval_; }
  void setEnabled(bool enabled);
  void setInterval(int interval);

  // When the next tick falls due, or -1 when none will.
  long due() const { return due_; }
  // When one of its ticks last changed what the view shows, or -1.
  long lastShowingTick() const { return lastShowingTick_; }
  // When its count last started: at its last tick, or when it was switched on.
  long countStart() const { return countFrom_; }
  void restartCountAt(long now) {
    countFrom_ = now;
    changed();
  }
  // Counts on as if every tick due by time had run, keeping the timer's phase.
  void passTicksUntil(long time) {
    if (due_ < 0 || due_ > time) return;
    restartCountAt(countFrom_ + (time - countFrom_) / interval_ * interval_);
  }

  std::function<void()> onTimer;

 private:
  friend class TimerQueue;
  friend class Window;
  void changed() {
    due_ = enabled_ && interval_ >= 1 ? countFrom_ + interval_ : -1;
    queue_->update(*this);
  }
  std::string name_;
  const long* clock_;
  TimerQueue* queue_;
  int order_;
  long key_ = -1;  // its key in the queue, -1 while it will not tick
  bool taken_ = false;
  bool enabled_ = false;
  int interval_ = 0;
  long countFrom_ = 0;
  long due_ = -1;  // kept with every change, since the queue compares it often
  long lastShowingTick_ = -1;
};

// Inline, since every tick comes here.
Timer* TimerQueue::takeDue(long time) {
  if (!taken_.empty() && (latestFirst_.empty() || latestFirst_.back().key >= placeTakenFrom_))
    placeTaken();
  if (latestFirst_.empty() || latestFirst_.back().timer->due_ > time) return nullptr;
  Timer* timer = latestFirst_.back().timer;
  const long dueLater = (timer->due_ + 1) * kOrders;
  // A timer due alone is left in place, to walk back on its own.
  if (latestFirst_.size() > 1 && latestFirst_.end()[-2].key < dueLater) {
    latestFirst_.pop_back();
    timer->taken_ = true;
    taken_.push_back(timer);
    placeTakenFrom_ = dueLater;
  }
  return timer;
}

void TimerQueue::update(Timer& timer) {
  const long key = timer.due_ < 0 ? -1 : timer.due_ * kOrders + timer.order_;
  const long was = timer.key_;
  if (key == was) return;
  timer.key_ = key;
  if (timer.taken_) return;
  if (was < 0) {
    place(timer);
    return;
  }
  auto slot = latestFirst_.end() - 1;
  while (slot->key != was) --slot;
  if (key < 0) {
    latestFirst_.erase(slot);
    return;
  }
  // A timer now due later walks to the front past those due sooner; one due sooner, the
  // other way.
  if (key > was) {
    walkToFront(slot, {key, &timer});
    return;
  }
  for (; slot + 1 != latestFirst_.end() && (slot + 1)->key > key; ++slot) *slot = *(slot + 1);
  *slot = {key, &timer};
}

void TimerQueue::place(Timer& timer) {
  latestFirst_.push_back({timer.key_, &timer});
  walkToFront(latestFirst_.end() - 1, latestFirst_.back());
}

void TimerQueue::walkToFront(std::vector<Entry>::iterator slot, Entry entry) {
  for (; slot != latestFirst_.begin() && (slot - 1)->key < entry.key; --slot) *slot = *(slot - 1);
  *slot = entry;
}

}  // namespace forms
