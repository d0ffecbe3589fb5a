#include "view/beeper.h"

#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>

#include "view/beep_tone.h"
#include "view/pulse_stream.h"

namespace view {

namespace {
using Clock = std::chrono::steady_clock;
const int kRate = 48000;
// A beep is written in small pieces, so the worker sees a stop within one of them.
const int kPieceMs = 10;
// The first moments of a new stream, and of one that ran out, reach the sink unevenly (a
// tone's start was cut by up to 14 ms and 5 ms); a little silence ahead of the tone takes them.
const int kNewStreamLeadInMs = 15;
const int kLeadInMs = 10;
// About 1.5 s of beeps: a run of beeping handlers never leaves the sound far behind.
const int kMostQueued = 10;
// An idle stream is closed, so the sound server may rest; a failed one is tried again later.
const auto kIdleClose = std::chrono::seconds(5);
const auto kRetryAfter = std::chrono::seconds(2);
// A worker held up in a write (the server may take its time, or hang) is left behind
// rather than waited for; the end of the process closes its stream.
const auto kLongestWaitAtEnd = std::chrono::milliseconds(25);
}  // namespace

struct BeepQueue {
  std::mutex mutex;
  std::condition_variable changed;
  int queued = 0;
  std::atomic<bool> stopping = false;
  bool finished = false;
  std::string program;
};

namespace {
void playQueued(const std::shared_ptr<BeepQueue>& queue) {
  BeepQueue& q = *queue;
  const std::vector<std::int16_t> tone = beepTone(kRate);
  const std::size_t piece = kRate * kPieceMs / 1000;
  const std::vector<std::int16_t> silence(kRate * kNewStreamLeadInMs / 1000);
  PulseStream stream;
  std::optional<Clock::time_point> failedAt;
  const auto due = [&q] { return q.queued > 0 || q.stopping; };

  std::unique_lock lock(q.mutex);
  int leadInMs = kNewStreamLeadInMs;
  while (!q.stopping) {
    if (q.queued == 0) {
      leadInMs = std::max(leadInMs, kLeadInMs);
      if (!stream.isOpen()) {
        q.changed.wait(lock, due);
      } else if (!q.changed.wait_for(lock, kIdleClose, due)) {
        lock.unlock();
        stream.close();
        lock.lock();
      }
      continue;
    }
    if (!stream.isOpen()) {
      if (failedAt && Clock::now() - *failedAt < kRetryAfter) {
        q.queued = 0;
        continue;
      }
      lock.unlock();
      const bool opened = stream.open(q.program, kRate);
      lock.lock();
      leadInMs = kNewStreamLeadInMs;
      if (!opened) {
        failedAt = Clock::now();
        q.queued = 0;
        continue;
      }
    }
    --q.queued;
    lock.unlock();
    bool written = stream.write(silence.data(), static_cast<std::size_t>(kRate * leadInMs / 1000));
    leadInMs = 0;
    for (std::size_t at = 0; written && at < tone.size() && !q.stopping; at += piece)
      written = stream.write(tone.data() + at, std::min(piece, tone.size() - at));
    lock.lock();
    if (!written) {
      failedAt = Clock::now();
      q.queued = 0;
    }
  }
  lock.unlock();
  stream.close();
  lock.lock();
  q.finished = true;
  q.changed.notify_all();
}
}  // namespace

void Beeper::beep() {
  if (!queue_) {
    queue_ = std::make_shared<BeepQueue>();
    queue_->program = QCoreApplication::applicationName().toStdString();
    worker_ = std::thread(playQueued, queue_);
  }
  std::lock_guard lock(queue_->mutex);
  if (queue_->queued < kMostQueued) ++queue_->queued;
  queue_->changed.notify_all();
}

Beeper::~Beeper() {
  if (!queue_) return;
  std::unique_lock lock(queue_->mutex);
  queue_->stopping = true;
  queue_->queued = 0;
  queue_->changed.notify_all();
  const bool finished =
      queue_->changed.wait_for(lock, kLongestWaitAtEnd, [this] { return queue_->finished; });
  lock.unlock();
  if (finished)
    worker_.join();
  else
    worker_.detach();
}

}  // namespace view
