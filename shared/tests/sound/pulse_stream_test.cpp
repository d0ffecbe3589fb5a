// The beep's stream against servers that misbehave: it gives up at once, without a crash or
// a hang, whatever the other end of the socket says.
#include "view/pulse_stream.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

#include "view/pulse_message.h"

namespace {

// A socket at a path of its own that PULSE_SERVER names; each connection is answered once
// by `answer`, then closed.
class FakeServer {
 public:
  // The socket is bound, listening and named in PULSE_SERVER before the thread starts, so a client
  // may connect as soon as the constructor returns: the connection waits in the queue until accept
  // takes it.
  explicit FakeServer(std::function<void(int)> answer) : answer_(std::move(answer)) {
    path_ = std::filesystem::temp_directory_path() /
            ("fake-pulse-" + std::to_string(::getpid()) + ".sock");
    // A socket file left at this path would make bind fail, and every case of the test uses the
    // same path.
    std::filesystem::remove(path_);
    listening_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path_.c_str());
    EXPECT_EQ(::bind(listening_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(::listen(listening_, 4), 0);
    ::setenv("PULSE_SERVER", ("unix:" + path_.string()).c_str(), 1);
    thread_ = std::thread([this] {
      const int client = ::accept(listening_, nullptr, nullptr);
      if (client < 0) return;
      answer_(client);
      ::close(client);
    });
  }
  // The shutdown wakes a thread still waiting in accept, where no client ever came; without it
  // join would wait forever. The join has to come before the members go, since destroying a
  // running std::thread ends the program.
  ~FakeServer() {
    ::shutdown(listening_, SHUT_RDWR);
    ::close(listening_);
    thread_.join();
    std::filesystem::remove(path_);
    ::unsetenv("PULSE_SERVER");
  }

 private:
  std::function<void(int)> answer_;
  std::filesystem::path path_;
  int listening_ = -1;
  std::thread thread_;
};

// Reads the client's first packet whole, as a server would before it answers.
void readFirstPacket(int client) {
  view::pulse::Descriptor framed;
  // MSG_WAITALL waits for the full count, as a stream socket may hand a packet over in pieces.
  if (::recv(client, framed.data(), framed.size(), MSG_WAITALL) != ssize_t(framed.size())) return;
  std::vector<std::uint8_t> payload(view::pulse::lengthAndChannel(framed).first);
  ::recv(client, payload.data(), payload.size(), MSG_WAITALL);
}

// The client may have hung up already. MSG_NOSIGNAL turns that into an error return, where SIGPIPE
// would end the whole test program.
void send(int client, const std::vector<std::uint8_t>& bytes) {
  ::send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

TEST(PulseStream, GivesUpAtOnceOnAServerThatMisbehaves) {
  using Answer = std::function<void(int)>;
  const struct {
    const char* what;
    Answer answer;
  } cases[] = {
      {"closes at once", [](int) {}},
      {"refuses",
       [](int c) {
         readFirstPacket(c);
         send(c, view::pulse::Message(view::pulse::kError, 0).u32(1).packet());
       }},
      {"announces an endless packet",
       [](int c) {
         readFirstPacket(c);
         // Only the descriptor is sent, announcing almost 4 GiB, and then the connection closes. A
         // client that believed the length would try to make room for it or wait for bytes that
         // never come.
         const auto framed = view::pulse::descriptor(0xFFFFFFF0, view::pulse::kControlChannel);
         send(c, std::vector<std::uint8_t>(framed.begin(), framed.end()));
       }},
      {"cuts its answer short",
       [](int c) {
         readFirstPacket(c);
         // The packet is built whole before it loses its last three bytes, so less arrives than it
         // announces.
         auto packet = view::pulse::Message(view::pulse::kReply, 0).u32(15).packet();
         packet.resize(packet.size() - 3);
         send(c, packet);
       }},
      {"answers with values of another kind",
       [](int c) {
         readFirstPacket(c);
         // A well-formed reply, but with a string where the case above sends a number.
         send(c, view::pulse::Message(view::pulse::kReply, 0).string("no").packet());
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Made before the stream, so PULSE_SERVER is set when open looks for it and the socket
    // outlives the stream.
    FakeServer server(c.answer);
    view::PulseStream stream;
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(stream.open("test", 48000));
    EXPECT_FALSE(stream.isOpen());
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
    const std::int16_t silence[8] = {};
    // Writing after the failed open has to report failure too, not crash.
    EXPECT_FALSE(stream.write(silence, 8));
  }
}

}  // namespace
