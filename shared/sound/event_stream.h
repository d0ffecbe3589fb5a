#pragma once

#include <pulse/pulseaudio.h>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

#include "sound/application.h"

namespace sound {

struct PulseLibrary;

// A playback stream marked as an event sound of the application, through the desktop's
// sound library (opened at the first open()), which picks the server and the sink as it
// does for every program. The library's asynchronous interface runs on a main loop thread
// of its own; open() waits for it at most a few seconds per step, or until cancel(), and the
// other calls never wait on the server. For one thread (the beep's worker), except cancel().
class EventStream {
 public:
  explicit EventStream(Application application) : application_(std::move(application)) {}
  EventStream(const EventStream&) = delete;
  EventStream& operator=(const EventStream&) = delete;
  ~EventStream() { close(); }

  // Connects to the server where not connected yet, then makes the stream of mono 16-bit
  // samples at `rate`; false where the library is missing or the server refused, went away
  // or did not answer in time.
  bool open(int rate);
  bool isOpen() const;
  // Queues samples behind those queued; false where the stream has failed.
  bool write(const std::int16_t* samples, std::size_t count);
  // Ends the stream, cutting what still sounds, and keeps the connection for the next one.
  void closeStream();
  // Ends the stream and the connection.
  void close();
  // From any thread: a wait in open() ends at once, and open() fails from then on.
  void cancel();

 private:
  bool connect();
  bool makeStream(int rate);
  // Waits until `done` or a failure the state callbacks tell, the deadline or cancel().
  bool await(const std::function<bool()>& done);
  static void contextChanged(pa_context* context, void* self);
  static void streamChanged(pa_stream* stream, void* self);

  const Application application_;
  const PulseLibrary* pulse_ = nullptr;
  pa_threaded_mainloop* loop_ = nullptr;
  pa_context* context_ = nullptr;
  pa_stream* stream_ = nullptr;
  // The states as the main loop thread last told them, and cancel()'s mark.
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  pa_context_state_t contextState_ = PA_CONTEXT_UNCONNECTED;
  pa_stream_state_t streamState_ = PA_STREAM_UNCONNECTED;
  bool cancelled_ = false;
};

}  // namespace sound
