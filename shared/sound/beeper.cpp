#include "sound/beeper.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

#include "sound/beep_schedule.h"
#include "sound/beep_tone.h"
#include "sound/event_stream.h"

namespace sound {

namespace {
using Clock = std::chrono::steady_clock;
const int kRate = 48000;
// One handler's beeps come one right after another, while the window waits for the handler.
const auto kOneHandler = std::chrono::milliseconds(15);
// Where a stream is new or ran out, a server may rewind its sink to play what comes at once,
// and lose its first moments (a tone's start was cut by up to 8 ms): a little silence ahead
// of the tone, longer than the sink's latency the stream asks for, takes them.
const auto kLeadIn = std::chrono::milliseconds(15);
// A hit's beep starts at most this long after its click, or it is not heard.
const auto kMostLate = std::chrono::milliseconds(500);
// Once the beeps have sounded, the stream goes a little later, so the sound server need no
// longer keep its latency low for it; the next beep makes a new one.
const auto kIdleClose = std::chrono::milliseconds(1500);
// A server that failed is tried again this long after, at the next beep.
const auto kRetryAfter = std::chrono::seconds(2);
// More than any handler beeps; more waiting means the worker is held up anyway.
const int kMostWaiting = 100;
// A worker held up in the library (the system may be starting a server for it) is left
// behind rather than waited for; the end of the process ends it.
const auto kLongestWaitAtEnd = std::chrono::milliseconds(25);

struct Series {
  std::uint64_t id;
  Clock::time_point clicked;
  int beeps;
};
}  // namespace

struct BeepQueue {
  explicit BeepQueue(const Application& application) : stream(application) {}
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Series> waiting;
  int waitingBeeps = 0;
  bool stopping = false;
  bool finished = false;
  EventStream stream;  // the worker's, but for cancel()
};

namespace {
// The worker: plays the waiting beeps as the schedule admits them, and closes the stream
// once they have sounded.
class Player {
 public:
  explicit Player(BeepQueue& queue)
      : queue_(queue),
        tone_(beepTone(kRate)),
        schedule_(std::chrono::milliseconds(kBeepToneMs + kBeepPauseMs), kLeadIn, kMostLate) {}

  void run() {
    BeepQueue& q = queue_;
    const auto due = [&q] { return !q.waiting.empty() || q.stopping; };
    std::unique_lock lock(q.mutex);
    while (!q.stopping) {
      if (q.waiting.empty()) {
        if (!q.stream.isOpen()) {
          q.changed.wait(lock, due);
        } else if (!q.changed.wait_until(lock, schedule_.soundingUntil() + kIdleClose, due)) {
          lock.unlock();
          q.stream.closeStream();
          lock.lock();
        }
        continue;
      }
      const Series series = q.waiting.front();
      q.waiting.pop_front();
      q.waitingBeeps -= series.beeps;
      lock.unlock();
      play(series);
      lock.lock();
    }
    lock.unlock();
    q.stream.close();
    lock.lock();
    q.finished = true;
    q.changed.notify_all();
  }

 private:
  void play(const Series& series) {
    if (!queue_.stream.isOpen()) {
      if (failedAt_ && Clock::now() - *failedAt_ < kRetryAfter) return;
      schedule_.clear();
      if (!queue_.stream.open(kRate)) {
        failedAt_ = Clock::now();
        return;
      }
    }
    const BeepSchedule::Admitted admitted =
        schedule_.admit(series.id, series.clicked, series.beeps, Clock::now());
    if (admitted.beeps == 0) return;
    samples_.assign(admitted.leadIn ? kRate * kLeadIn / std::chrono::seconds(1) : 0, 0);
    for (int i = 0; i < admitted.beeps; ++i)
      samples_.insert(samples_.end(), tone_.begin(), tone_.end());
    if (!queue_.stream.write(samples_.data(), samples_.size())) failedAt_ = Clock::now();
  }
  BeepQueue& queue_;
  const std::vector<std::int16_t> tone_;
  BeepSchedule schedule_;
  std::optional<Clock::time_point> failedAt_;
  std::vector<std::int16_t> samples_;
};
}  // namespace

void Beeper::beep() {
  const Clock::time_point now = Clock::now();
  if (!queue_) {
    queue_ = std::make_shared<BeepQueue>(application_);
    worker_ = std::thread([queue = queue_] { Player(*queue).run(); });
  }
  if (series_ == 0 || now - seriesStarted_ > kOneHandler) {
    ++series_;
    seriesStarted_ = now;
  }
  std::lock_guard lock(queue_->mutex);
  if (queue_->waitingBeeps >= kMostWaiting) return;
  if (!queue_->waiting.empty() && queue_->waiting.back().id == series_)
    ++queue_->waiting.back().beeps;
  else
    queue_->waiting.push_back({series_, seriesStarted_, 1});
  ++queue_->waitingBeeps;
  queue_->changed.notify_all();
}

Beeper::~Beeper() {
  if (!queue_) return;
  std::unique_lock lock(queue_->mutex);
  queue_->stopping = true;
  queue_->waiting.clear();
  queue_->waitingBeeps = 0;
  queue_->changed.notify_all();
  lock.unlock();
  queue_->stream.cancel();
  lock.lock();
  const bool finished =
      queue_->changed.wait_for(lock, kLongestWaitAtEnd, [this] { return queue_->finished; });
  lock.unlock();
  if (finished)
    worker_.join();
  else
    worker_.detach();
}

}  // namespace sound
