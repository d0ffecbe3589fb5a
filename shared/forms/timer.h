#pragma once

#include <functional>
#include <string>
#include <vector>

namespace forms {

class Timer;

// The timers that will tick, ordered by when they fall due, ties in the order the timers were
// added: the order in which the window runs their ticks. Each timer reports its own changes.
class TimerQueue {
 public:
  Timer* first() const { return heap_.empty() ? nullptr : heap_.front().timer; }
  inline void update(Timer& timer);  // its due time has changed

 private:
  // The due time and the order listed in one number, so that the heap compares no timer.
  struct Entry {
    long key;
    Timer* timer;
  };
  void place(std::size_t slot, Entry entry);
  void siftUp(std::size_t slot, Entry entry);
  void siftDown(std::size_t slot, Entry entry);
  void remove(std::size_t slot);
  static constexpr long kOrders = 1 << 16;  // more timers than any layout holds
  std::vector<Entry> heap_;                 // a binary min-heap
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
  void restartCountAt(long now) {
    countFrom_ = now;
    changed();
  }

  std::function<void()> onTimer;

 private:
  friend class TimerQueue;
  void changed() {
    due_ = enabled_ && interval_ >= 1 ? countFrom_ + interval_ : -1;
    queue_->update(*this);
  }
  std::string name_;
  const long* clock_;
  TimerQueue* queue_;
  int order_;
  int slot_ = -1;  // its place in the queue's heap, -1 while it will not tick
  bool enabled_ = false;
  int interval_ = 0;
  long countFrom_ = 0;
  long due_ = -1;  // kept with every change, since the queue compares it often
};

// Inline, since every tick comes here.
void TimerQueue::update(Timer& timer) {
  if (timer.due_ < 0) {
    if (timer.slot_ >= 0) remove(static_cast<std::size_t>(timer.slot_));
    return;
  }
  const Entry entry{timer.due_ * kOrders + timer.order_, &timer};
  if (timer.slot_ < 0) {
    heap_.push_back(entry);
    siftUp(heap_.size() - 1, entry);
    return;
  }
  const auto slot = static_cast<std::size_t>(timer.slot_);
  if (entry.key < heap_[slot].key)
    siftUp(slot, entry);
  else
    siftDown(slot, entry);
}

}  // namespace forms
