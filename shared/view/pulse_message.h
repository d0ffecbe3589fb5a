#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The few parts of the sound server's native protocol that a playback stream needs, as
// PulseAudio and PipeWire's pulse server speak it: every packet is a 20-byte descriptor
// (length, channel, seek offset, flags) and a payload; on the control channel the payload is
// a command made of tagged values, big-endian.
namespace view::pulse {

enum Command : std::uint32_t {
  kError = 0,
  kReply = 2,
  kCreatePlaybackStream = 3,
  kAuth = 8,
  kSetClientName = 9,
  kRequest = 61,
  kPlaybackStreamKilled = 64,
};

inline constexpr std::uint32_t kControlChannel = 0xFFFFFFFF;
inline constexpr std::uint32_t kInvalidIndex = 0xFFFFFFFF;
inline constexpr std::size_t kDescriptorSize = 20;
inline constexpr std::size_t kCookieSize = 256;

using Descriptor = std::array<std::uint8_t, kDescriptorSize>;

// The descriptor of a packet of `length` bytes on `channel`, played on from where the
// stream's last data ended.
Descriptor descriptor(std::uint32_t length, std::uint32_t channel);
// The length and channel a descriptor announces.
std::pair<std::uint32_t, std::uint32_t> lengthAndChannel(const Descriptor& descriptor);

// A command to the server, built value by value; packet() frames it for the control channel.
class Message {
 public:
  Message(Command command, std::uint32_t tag);

  Message& u32(std::uint32_t value);
  Message& boolean(bool value);
  Message& string(const char* text);  // null is a value of its own
  Message& arbitrary(const void* data, std::size_t size);
  // Properties whose values are text, as the server's property lists hold them.
  Message& properties(const std::vector<std::pair<std::string, std::string>>& entries);
  // One channel of 16-bit samples in this machine's byte order.
  Message& monoSampleSpec(std::uint32_t rate);
  Message& monoChannelMap();
  Message& monoVolume(std::uint32_t volume);

  std::vector<std::uint8_t> packet() const;

 private:
  void bigEndian(std::uint32_t value);
  std::vector<std::uint8_t> bytes_;
};

// Reads a command's values in order; a value of another kind, or one past the end, fails
// this read and every later one.
class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool u32(std::uint32_t& value);

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
  bool failed_ = false;
};

}  // namespace view::pulse
