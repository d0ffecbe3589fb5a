#pragma once

#include <cstdint>
#include <string>

struct pa_simple;

namespace view {

// A playback stream to the desktop's sound server (PulseAudio, or PipeWire's pulse server),
// through libpulse-simple opened with dlopen on the first open(), so a program that never
// beeps loads nothing of it. Every call may block, so only a worker thread uses it. open()
// and write() return false where there is no library, no server, or the server went away.
// close() and the destructor drop what has not played yet instead of waiting for it.
class PulseStream {
 public:
  PulseStream() = default;
  PulseStream(const PulseStream&) = delete;
  PulseStream& operator=(const PulseStream&) = delete;
  ~PulseStream() { close(); }

  bool open(const std::string& program, int rate);
  bool write(const std::int16_t* samples, std::size_t count);
  void close();
  bool isOpen() const { return stream_ != nullptr; }

 private:
  pa_simple* stream_ = nullptr;
};

}  // namespace view
