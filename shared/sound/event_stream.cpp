#include "sound/event_stream.h"

#include <chrono>

#include "sound/pulse_library.h"

namespace sound {

namespace {
// A server that takes longer than this to take the connection or to make the stream is
// taken as hung.
const auto kPatience = std::chrono::seconds(3);
// What the server keeps queued ahead of what sounds, its sink's latency included (which
// comes to a quarter of it): enough that a beep written into an idle stream starts within
// about two frames of its click, and no less, so that the sound graph runs no faster than
// that needs while the stream lasts.
const int kQueuedMs = 50;
// "Unset": the server chooses.
const std::uint32_t kServerChooses = static_cast<std::uint32_t>(-1);

// Holds the main loop's lock, without which no call may touch the context or the stream.
class Locked {
 public:
  Locked(const PulseLibrary& pulse, pa_threaded_mainloop* loop) : pulse_(pulse), loop_(loop) {
    pulse_.pa_threaded_mainloop_lock(loop_);
  }
  ~Locked() { pulse_.pa_threaded_mainloop_unlock(loop_); }
  Locked(const Locked&) = delete;
  Locked& operator=(const Locked&) = delete;

 private:
  const PulseLibrary& pulse_;
  pa_threaded_mainloop* loop_;
};

class Properties {
 public:
  explicit Properties(const PulseLibrary& pulse) : pulse_(pulse), list_(pulse.pa_proplist_new()) {}
  ~Properties() { pulse_.pa_proplist_free(list_); }
  Properties(const Properties&) = delete;
  Properties& operator=(const Properties&) = delete;
  Properties& set(const char* key, const std::string& value) {
    if (!value.empty()) pulse_.pa_proplist_sets(list_, key, value.c_str());
    return *this;
  }
  pa_proplist* list() const { return list_; }

 private:
  const PulseLibrary& pulse_;
  pa_proplist* list_;
};
}  // namespace

bool EventStream::open(int rate) {
  if (isOpen()) return true;
  {
    std::lock_guard lock(mutex_);
    if (cancelled_) return false;
  }
  if (!pulse_ && !(pulse_ = pulseLibrary())) return false;
  bool connected;
  {
    std::lock_guard lock(mutex_);
    connected = contextState_ == PA_CONTEXT_READY;
  }
  if (!connected && !connect()) {
    close();
    return false;
  }
  if (!makeStream(rate)) {
    closeStream();
    return false;
  }
  return true;
}

bool EventStream::connect() {
  close();
  loop_ = pulse_->pa_threaded_mainloop_new();
  if (!loop_) return false;
  // libpulse adds the process's own properties (application.process.*) to these.
  Properties properties(*pulse_);
  properties.set(PA_PROP_APPLICATION_NAME, application_.name)
      .set(PA_PROP_APPLICATION_ID, application_.id)
      .set(PA_PROP_APPLICATION_ICON_NAME, application_.iconName);
  {
    Locked locked(*pulse_, loop_);
    context_ = pulse_->pa_context_new_with_proplist(pulse_->pa_threaded_mainloop_get_api(loop_),
                                                    application_.name.c_str(), properties.list());
    if (!context_) return false;
    pulse_->pa_context_set_state_callback(context_, contextChanged, this);
    // No server named and no flags: the library's own choice holds (PULSE_SERVER, its
    // client.conf, the display's, starting a server where the system allows it).
    if (pulse_->pa_context_connect(context_, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0)
      return false;
  }
  if (pulse_->pa_threaded_mainloop_start(loop_) < 0) return false;
  return await([this] { return contextState_ == PA_CONTEXT_READY; });
}

bool EventStream::makeStream(int rate) {
  const pa_sample_spec format{PA_SAMPLE_S16LE, static_cast<std::uint32_t>(rate), 1};
  pa_channel_map mono{};
  mono.channels = 1;
  mono.map[0] = PA_CHANNEL_POSITION_MONO;
  // The event role puts the beep under the desktop's volume for alerts and event sounds.
  Properties properties(*pulse_);
  properties.set(PA_PROP_MEDIA_ROLE, "event");
  const std::uint32_t queued = static_cast<std::uint32_t>(rate * kQueuedMs / 1000 * 2);
  const pa_buffer_attr buffer{kServerChooses, queued, kServerChooses, kServerChooses,
                              kServerChooses};
  {
    Locked locked(*pulse_, loop_);
    stream_ =
        pulse_->pa_stream_new_with_proplist(context_, "beep", &format, &mono, properties.list());
    if (!stream_) return false;
    pulse_->pa_stream_set_state_callback(stream_, streamChanged, this);
    // The sink the library chooses (PULSE_SINK, else the server's default), at the volume
    // the server keeps for the stream; the queue is the whole latency, the sink's included.
    if (pulse_->pa_stream_connect_playback(stream_, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY,
                                           nullptr, nullptr) < 0)
      return false;
  }
  return await([this] { return streamState_ == PA_STREAM_READY; });
}

bool EventStream::await(const std::function<bool()>& done) {
  std::unique_lock lock(mutex_);
  const auto failed = [this] {
    return cancelled_ || !PA_CONTEXT_IS_GOOD(contextState_) ||
           (streamState_ != PA_STREAM_UNCONNECTED && !PA_STREAM_IS_GOOD(streamState_));
  };
  changed_.wait_for(lock, kPatience, [&] { return done() || failed(); });
  return done() && !failed();
}

bool EventStream::isOpen() const {
  std::lock_guard lock(mutex_);
  return contextState_ == PA_CONTEXT_READY && streamState_ == PA_STREAM_READY;
}

bool EventStream::write(const std::int16_t* samples, std::size_t count) {
  if (!isOpen()) return false;
  Locked locked(*pulse_, loop_);
  // Copied by the library, so the samples may go at once.
  return pulse_->pa_stream_write(stream_, samples, count * sizeof *samples, nullptr, 0,
                                 PA_SEEK_RELATIVE) == 0;
}

void EventStream::closeStream() {
  if (stream_) {
    Locked locked(*pulse_, loop_);
    pulse_->pa_stream_set_state_callback(stream_, nullptr, nullptr);
    pulse_->pa_stream_disconnect(stream_);
    pulse_->pa_stream_unref(stream_);
    stream_ = nullptr;
  }
  std::lock_guard lock(mutex_);
  streamState_ = PA_STREAM_UNCONNECTED;
}

void EventStream::close() {
  closeStream();
  if (context_) {
    Locked locked(*pulse_, loop_);
    pulse_->pa_context_set_state_callback(context_, nullptr, nullptr);
    pulse_->pa_context_disconnect(context_);
    pulse_->pa_context_unref(context_);
    context_ = nullptr;
  }
  // Stops its thread first where it runs.
  if (loop_) pulse_->pa_threaded_mainloop_free(loop_);
  loop_ = nullptr;
  std::lock_guard lock(mutex_);
  contextState_ = PA_CONTEXT_UNCONNECTED;
}

void EventStream::cancel() {
  std::lock_guard lock(mutex_);
  cancelled_ = true;
  changed_.notify_all();
}

// Both run on the main loop thread, or in a call the worker makes, with the loop's lock held.
void EventStream::contextChanged(pa_context* context, void* self) {
  auto& stream = *static_cast<EventStream*>(self);
  const pa_context_state_t state = stream.pulse_->pa_context_get_state(context);
  std::lock_guard lock(stream.mutex_);
  stream.contextState_ = state;
  stream.changed_.notify_all();
}

void EventStream::streamChanged(pa_stream* changed, void* self) {
  auto& stream = *static_cast<EventStream*>(self);
  const pa_stream_state_t state = stream.pulse_->pa_stream_get_state(changed);
  std::lock_guard lock(stream.mutex_);
  stream.streamState_ = state;
  stream.changed_.notify_all();
}

}  // namespace sound
