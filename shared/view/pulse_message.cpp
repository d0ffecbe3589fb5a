/*
 * Builds outgoing commands as tagged bytes and reads tagged numbers back from received ones. A
 * Message begins with an empty gap the size of a descriptor, its constructor appends the command
 * and tag, and chained calls append further values in the order they are made. That order is the
 * wire layout, and nothing here checks it against the command. packet() then copies the bytes and
 * fills the gap. Reader walks a payload it does not own, so the buffer must outlive it.
 */
#include "view/pulse_message.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace view::pulse {

namespace {
// The tags that mark each value's kind.
const std::uint8_t kTagU32 = 'L';
const std::uint8_t kTagString = 't';
const std::uint8_t kTagNull = 'N';
const std::uint8_t kTagTrue = '1';
const std::uint8_t kTagFalse = '0';
const std::uint8_t kTagArbitrary = 'x';
const std::uint8_t kTagPropertyList = 'P';
const std::uint8_t kTagSampleSpec = 'a';
const std::uint8_t kTagChannelMap = 'm';
const std::uint8_t kTagVolume = 'v';

const std::uint8_t kSigned16Little = 3;
const std::uint8_t kSigned16Big = 4;
const std::uint8_t kPositionMono = 0;

// Shifts give the same bytes on any machine: 0x01020304 becomes 1, 2, 3, 4.
void putBigEndian(std::uint8_t* to, std::uint32_t value) {
  to[0] = static_cast<std::uint8_t>(value >> 24);
  to[1] = static_cast<std::uint8_t>(value >> 16);
  to[2] = static_cast<std::uint8_t>(value >> 8);
  to[3] = static_cast<std::uint8_t>(value);
}

std::uint32_t getBigEndian(const std::uint8_t* from) {
  // Each byte is widened first, since a byte of 0x80 or more shifted by 24 would not fit a signed
  // int.
  return std::uint32_t{from[0]} << 24 | std::uint32_t{from[1]} << 16 | std::uint32_t{from[2]} << 8 |
         from[3];
}
}  // namespace

Descriptor descriptor(std::uint32_t length, std::uint32_t channel) {
  Descriptor framed{};  // seek offset 0 and flags 0: relative to the last data
  putBigEndian(framed.data(), length);
  putBigEndian(framed.data() + 4, channel);
  return framed;
}

std::pair<std::uint32_t, std::uint32_t> lengthAndChannel(const Descriptor& framed) {
  return {getBigEndian(framed.data()), getBigEndian(framed.data() + 4)};
}

// The payload follows room for the descriptor, which packet() fills in.
Message::Message(Command command, std::uint32_t tag) : bytes_(kDescriptorSize) {
  u32(command);
  u32(tag);
}

// Appends no tag, so callers write theirs first.
void Message::bigEndian(std::uint32_t value) {
  std::uint8_t word[4];
  putBigEndian(word, value);
  bytes_.insert(bytes_.end(), word, word + 4);
}

Message& Message::u32(std::uint32_t value) {
  bytes_.push_back(kTagU32);
  bigEndian(value);
  return *this;
}

Message& Message::boolean(bool value) {
  bytes_.push_back(value ? kTagTrue : kTagFalse);
  return *this;
}

// Null takes one byte, while an empty text takes two: its tag and the terminating zero.
Message& Message::string(const char* text) {
  if (!text) {
    bytes_.push_back(kTagNull);
    return *this;
  }
  bytes_.push_back(kTagString);
  bytes_.insert(bytes_.end(), text, text + std::strlen(text) + 1);
  return *this;
}

Message& Message::arbitrary(const void* data, std::size_t size) {
  bytes_.push_back(kTagArbitrary);
  bigEndian(static_cast<std::uint32_t>(size));
  const auto* from = static_cast<const std::uint8_t*>(data);
  bytes_.insert(bytes_.end(), from, from + size);
  return *this;
}

// Each value's length goes out twice, as a number and inside the arbitrary value: "beep" gives 5
// both times. A null string ends the list, even an empty one.
Message& Message::properties(const std::vector<std::pair<std::string, std::string>>& entries) {
  bytes_.push_back(kTagPropertyList);
  for (const auto& [key, value] : entries) {
    string(key.c_str());
    // A text value is stored with its terminating zero.
    u32(static_cast<std::uint32_t>(value.size() + 1));
    arbitrary(value.c_str(), value.size() + 1);
  }
  return string(nullptr);
}

Message& Message::monoSampleSpec(std::uint32_t rate) {
  bytes_.push_back(kTagSampleSpec);
  bytes_.push_back(std::endian::native == std::endian::big ? kSigned16Big : kSigned16Little);
  bytes_.push_back(1);
  bigEndian(rate);
  return *this;
}

Message& Message::monoChannelMap() {
  bytes_.insert(bytes_.end(), {kTagChannelMap, 1, kPositionMono});
  return *this;
}

Message& Message::monoVolume(std::uint32_t volume) {
  bytes_.insert(bytes_.end(), {kTagVolume, 1});
  bigEndian(volume);
  return *this;
}

// The length leaves out the descriptor: with only command and tag, 30 bytes announce 10. bytes_
// stays unchanged, so this can be called again.
std::vector<std::uint8_t> Message::packet() const {
  std::vector<std::uint8_t> whole = bytes_;
  const Descriptor framed =
      descriptor(static_cast<std::uint32_t>(bytes_.size() - kDescriptorSize), kControlChannel);
  std::copy(framed.begin(), framed.end(), whole.begin());
  return whole;
}

bool Reader::u32(std::uint32_t& value) {
  // at_ never passes size_, so the subtraction cannot wrap. A failed read leaves value untouched.
  if (failed_ || size_ - at_ < 5 || data_[at_] != kTagU32) {
    failed_ = true;
    return false;
  }
  value = getBigEndian(data_ + at_ + 1);
  at_ += 5;
  return true;
}

}  // namespace view::pulse
