#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace view {

// A playback stream to the desktop's sound server (PulseAudio, or PipeWire's pulse server),
// spoken to over its socket in its own protocol, so that a program that beeps loads no sound
// library at all. Every call may block, up to a few seconds where the server hangs, so only
// a worker thread uses it. open() and write() return false where no server answers or the
// server went away. close() and the destructor drop what has not played yet instead of
// waiting for it.
class PulseStream {
 public:
  PulseStream() = default;
  PulseStream(const PulseStream&) = delete;
  PulseStream& operator=(const PulseStream&) = delete;
  ~PulseStream() { close(); }

  bool open(const std::string& program, int rate);
  bool write(const std::int16_t* samples, std::size_t count);
  void close();
  bool isOpen() const { return socket_ >= 0; }

 private:
  using Deadline = std::chrono::steady_clock::time_point;

  bool connectTo(const std::string& path);
  bool setUp(const std::string& program, int rate);
  bool send(const std::vector<std::uint8_t>& packet, bool withCredentials = false);
  bool sendSamples(const std::uint8_t* bytes, std::uint32_t size);
  // Reads one packet and takes in what it says; false where the connection failed, the
  // deadline passed, or the server ended the stream.
  bool receive(Deadline deadline);
  // Reads until the answer to `tag` came; true for a reply, whose values then follow its
  // command and tag in packet_.
  bool awaitReply(std::uint32_t tag);

  int socket_ = -1;
  std::uint32_t nextTag_ = 0;
  bool streaming_ = false;
  std::uint32_t channel_ = 0;
  std::uint32_t requested_ = 0;  // bytes the server asked for and has not had yet
  std::vector<std::uint8_t> packet_;
  std::uint32_t answered_ = 0;  // the tag and command of the last answer read
  std::uint32_t answer_ = 0;
};

}  // namespace view
