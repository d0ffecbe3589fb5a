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

void TimerQueue::place(std::size_t slot, Entry entry) {
  heap_[slot] = entry;
  entry.timer->slot_ = static_cast<int>(slot);
}

void TimerQueue::siftUp(std::size_t slot, Entry entry) {
  while (slot > 0) {
    const std::size_t parent = (slot - 1) / 2;
    if (heap_[parent].key <= entry.key) break;
    place(slot, heap_[parent]);
    slot = parent;
  }
  place(slot, entry);
}

void TimerQueue::siftDown(std::size_t slot, Entry entry) {
  const std::size_t size = heap_.size();
  for (;;) {
    std::size_t child = 2 * slot + 1;
    if (child >= size) break;
    if (child + 1 < size && heap_[child + 1].key < heap_[child].key) ++child;
    if (entry.key <= heap_[child].key) break;
    place(slot, heap_[child]);
    slot = child;
  }
  place(slot, entry);
}

void TimerQueue::remove(std::size_t slot) {
  heap_[slot].timer->slot_ = -1;
  const Entry last = heap_.back();
  heap_.pop_back();
  if (slot == heap_.size()) return;
  if (slot > 0 && last.key < heap_[(slot - 1) / 2].key)
    siftUp(slot, last);
  else
    siftDown(slot, last);
}

}  // namespace forms
