#include "forms/timer.h"

namespace forms {

void Timer::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  if (enabled) countFrom_ = *clock_;
  enabled_ = enabled;
  changed();
}

void Timer::setInterval(int interval) {
  if (interval == interval_) return;
  interval_ = interval;
  changed();
}

void Timer::restartCountAt(long now) {
  countFrom_ = now;
  changed();
}

void Timer::changed() {
  due_ = enabled_ && interval_ >= 1 ? countFrom_ + interval_ : -1;
  queue_->update(*this);
}

bool TimerQueue::before(const Timer& a, const Timer& b) const {
  return a.due_ != b.due_ ? a.due_ < b.due_ : a.order_ < b.order_;
}

void TimerQueue::place(std::size_t slot, Timer* timer) {
  heap_[slot] = timer;
  timer->slot_ = static_cast<int>(slot);
}

void TimerQueue::siftUp(std::size_t slot) {
  Timer* timer = heap_[slot];
  while (slot > 0) {
    const std::size_t parent = (slot - 1) / 2;
    if (!before(*timer, *heap_[parent])) break;
    place(slot, heap_[parent]);
    slot = parent;
  }
  place(slot, timer);
}

void TimerQueue::siftDown(std::size_t slot) {
  Timer* timer = heap_[slot];
  for (;;) {
    std::size_t child = 2 * slot + 1;
    if (child >= heap_.size()) break;
    if (child + 1 < heap_.size() && before(*heap_[child + 1], *heap_[child])) ++child;
    if (!before(*heap_[child], *timer)) break;
    place(slot, heap_[child]);
    slot = child;
  }
  place(slot, timer);
}

void TimerQueue::update(Timer& timer) {
  if (timer.due() < 0) {
    if (timer.slot_ < 0) return;
    const std::size_t slot = static_cast<std::size_t>(timer.slot_);
    timer.slot_ = -1;
    Timer* last = heap_.back();
    heap_.pop_back();
    if (last == &timer) return;
    place(slot, last);
    siftUp(slot);
    siftDown(static_cast<std::size_t>(last->slot_));
    return;
  }
  if (timer.slot_ < 0) {
    heap_.push_back(&timer);
    timer.slot_ = static_cast<int>(heap_.size() - 1);
  }
  const std::size_t slot = static_cast<std::size_t>(timer.slot_);
  siftUp(slot);
  siftDown(static_cast<std::size_t>(timer.slot_));
}

}  // namespace forms
