#include "view/pulse_stream.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "view/pulse_message.h"
#include "view/pulse_server.h"

namespace view {

namespace {
using Clock = std::chrono::steady_clock;
using pulse::Message;

// Version 15 is the oldest that lets the server keep the user's volume for the stream; every
// server since 2009 speaks it. Without the shared-memory flag, samples travel in the socket.
const std::uint32_t kProtocolVersion = 15;
// The server keeps this much queued ahead of what sounds: little, so a beep starts within a
// frame of its click, yet enough to ride out a busy machine without a gap inside a tone.
const int kQueuedMs = 30;
const std::uint32_t kNormalVolume = 0x10000;
const std::uint32_t kServerDefault = 0xFFFFFFFF;
// A server that takes longer than this to answer or to ask for more is taken as hung.
const auto kPatience = std::chrono::seconds(3);
// A command's values follow its command and tag, each a tag byte and four bytes.
const std::size_t kValuesAt = 10;
// More than any packet the server sends a playback client.
const std::uint32_t kLongestPacket = 1 << 20;

bool readFully(int socket, std::uint8_t* to, std::size_t size, Clock::time_point deadline) {
  while (size > 0) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd waiting{socket, POLLIN, 0};
    const int ready = ::poll(&waiting, 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    const ssize_t got = ::recv(socket, to, size, 0);
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (got <= 0) return false;
    to += got;
    size -= static_cast<std::size_t>(got);
  }
  return true;
}

bool sendFully(int socket, msghdr& message) {
  while (message.msg_iovlen > 0) {
    // No SIGPIPE where the server went away: that ends the stream, not the program.
    const ssize_t sent = ::sendmsg(socket, &message, MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    // The credentials go with the first bytes only.
    message.msg_control = nullptr;
    message.msg_controllen = 0;
    auto done = static_cast<std::size_t>(sent);
    while (message.msg_iovlen > 0 && done >= message.msg_iov->iov_len) {
      done -= message.msg_iov->iov_len;
      ++message.msg_iov;
      --message.msg_iovlen;
    }
    if (message.msg_iovlen > 0) {
      message.msg_iov->iov_base = static_cast<std::uint8_t*>(message.msg_iov->iov_base) + done;
      message.msg_iov->iov_len -= done;
    }
  }
  return true;
}
}  // namespace

bool PulseStream::open(const std::string& program, int rate) {
  close();
  for (const std::string& path : pulse::serverSockets(std::getenv)) {
    if (!connectTo(path)) continue;
    if (setUp(program, rate)) return true;
    close();
  }
  return false;
}

bool PulseStream::connectTo(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof(address.sun_path)) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  // Non-blocking, so a server too stalled to take the connection refuses it at once.
  socket_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (socket_ < 0) return false;
  const timeval patience{std::chrono::seconds(kPatience).count(), 0};
  if (::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience) != 0) {
    close();
    return false;
  }
  const int flags = ::fcntl(socket_, F_GETFL);
  ::fcntl(socket_, F_SETFL, flags & ~O_NONBLOCK);
  return true;
}

bool PulseStream::setUp(const std::string& program, int rate) {
  // A desktop's server knows its user by the credentials sent with this first command; the
  // cookie admits the user to a server that asks for it instead.
  const auto cookie = pulse::cookie(std::getenv);
  const std::uint32_t auth = nextTag_++;
  if (!send(Message(pulse::kAuth, auth)
                .u32(kProtocolVersion)
                .arbitrary(cookie.data(), cookie.size())
                .packet(),
            true) ||
      !awaitReply(auth))
    return false;

  const std::uint32_t named = nextTag_++;
  if (!send(Message(pulse::kSetClientName, named)
                .properties({{"application.name", program}})
                .packet()) ||
      !awaitReply(named))
    return false;

  const std::uint32_t created = nextTag_++;
  Message create(pulse::kCreatePlaybackStream, created);
  create.monoSampleSpec(static_cast<std::uint32_t>(rate))
      .monoChannelMap()
      .u32(pulse::kInvalidIndex)  // the default sink
      .string(nullptr)
      .u32(kServerDefault)  // most the server may hold
      .boolean(false)       // not corked: plays once enough is there
      .u32(static_cast<std::uint32_t>(rate * kQueuedMs / 1000 * 2))
      .u32(kServerDefault)  // what must be there to start
      .u32(kServerDefault)  // the least it asks for
      .u32(0)               // synchronised with no other stream
      .monoVolume(kNormalVolume);
  // The server may remap, remix, convert and move it; its rate stays as given.
  for (int flag = 0; flag < 7; ++flag) create.boolean(false);
  create
      .boolean(false)  // not muted
      .boolean(true)   // the queue above is the whole latency, the sink's included
      .properties({{"media.name", "beep"}})
      .boolean(false)   // the volume is the server's to choose
      .boolean(false)   // no early requests
      .boolean(false)   // muting is the server's to choose
      .boolean(false)   // keeps the sink from sleeping while it plays
      .boolean(false);  // made even while the sink sleeps
  if (!send(create.packet()) || !awaitReply(created)) return false;
  pulse::Reader reply(packet_.data() + kValuesAt, packet_.size() - kValuesAt);
  std::uint32_t sinkInput = 0;
  if (!reply.u32(channel_) || !reply.u32(sinkInput) || !reply.u32(requested_)) return false;
  streaming_ = true;
  return true;
}

bool PulseStream::send(const std::vector<std::uint8_t>& packet, bool withCredentials) {
  iovec whole{const_cast<std::uint8_t*>(packet.data()), packet.size()};
  msghdr message{};
  message.msg_iov = &whole;
  message.msg_iovlen = 1;
  // Sent along, not left to the kernel: it adds them on its own only once the server has
  // taken the connection in, which a quick client may come before.
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(ucred))] = {};
  if (withCredentials) {
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    cmsghdr* credentials = CMSG_FIRSTHDR(&message);
    credentials->cmsg_level = SOL_SOCKET;
    credentials->cmsg_type = SCM_CREDENTIALS;
    credentials->cmsg_len = CMSG_LEN(sizeof(ucred));
    const ucred mine{::getpid(), ::getuid(), ::getgid()};
    std::memcpy(CMSG_DATA(credentials), &mine, sizeof mine);
  }
  return sendFully(socket_, message);
}

bool PulseStream::sendSamples(const std::uint8_t* bytes, std::uint32_t size) {
  pulse::Descriptor framed = pulse::descriptor(size, channel_);
  iovec parts[2] = {{framed.data(), framed.size()}, {const_cast<std::uint8_t*>(bytes), size}};
  msghdr message{};
  message.msg_iov = parts;
  message.msg_iovlen = 2;
  return sendFully(socket_, message);
}

bool PulseStream::receive(Deadline deadline) {
  pulse::Descriptor framed;
  if (!readFully(socket_, framed.data(), framed.size(), deadline)) return false;
  const auto [length, channel] = pulse::lengthAndChannel(framed);
  if (length > kLongestPacket) return false;
  packet_.resize(length);
  if (!readFully(socket_, packet_.data(), length, deadline)) return false;
  if (channel != pulse::kControlChannel) return true;

  pulse::Reader said(packet_.data(), packet_.size());
  std::uint32_t command = 0;
  std::uint32_t tag = 0;
  if (!said.u32(command) || !said.u32(tag)) return false;
  std::uint32_t stream = 0;
  switch (command) {
    case pulse::kReply:
    case pulse::kError:
      answered_ = tag;
      answer_ = command;
      return true;
    case pulse::kRequest:
      if (std::uint32_t bytes = 0;
          said.u32(stream) && said.u32(bytes) && streaming_ && stream == channel_)
        requested_ += bytes;
      return true;
    case pulse::kPlaybackStreamKilled:
      return !(said.u32(stream) && streaming_ && stream == channel_);
    default:  // news the stream does not need: started, underflow, moved, ...
      return true;
  }
}

bool PulseStream::awaitReply(std::uint32_t tag) {
  const Deadline deadline = Clock::now() + kPatience;
  answered_ = tag + 1;
  while (answered_ != tag)
    if (!receive(deadline)) return false;
  return answer_ == pulse::kReply;
}

bool PulseStream::write(const std::int16_t* samples, std::size_t count) {
  if (!streaming_) return false;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(samples);
  std::size_t left = count * sizeof(std::int16_t);
  while (left > 0) {
    // As much as the server asked for, in whole samples.
    const std::size_t now = std::min<std::size_t>(left, requested_ & ~1u);
    if (now == 0) {
      if (!receive(Clock::now() + kPatience)) {
        close();
        return false;
      }
      continue;
    }
    if (!sendSamples(bytes, static_cast<std::uint32_t>(now))) {
      close();
      return false;
    }
    requested_ -= static_cast<std::uint32_t>(now);
    bytes += now;
    left -= now;
  }
  return true;
}

void PulseStream::close() {
  if (socket_ >= 0) ::close(socket_);
  socket_ = -1;
  streaming_ = false;
  requested_ = 0;
}

}  // namespace view
