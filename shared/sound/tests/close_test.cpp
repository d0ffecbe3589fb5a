// How soon the program ends after its window closes: within 100 ms in every case, beeps
// queued or not, with a sound server of either kind, without one, at a socket nobody serves,
// at one that takes the connection and never answers, or with a server that hangs. The game
// answers meanwhile, and the program loads the sound library and reaches for the server only
// at the first beep.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <ctime>
#include <optional>

#include "sound/tests/private_server.h"

namespace {

using sound_test::PrivateServer;

enum class Server {
  PulseAudio,
  PipeWire,
  None,
  DeadSocket,  // a socket file nothing listens at
  HungSocket,  // a socket that takes connections and never answers
  HungBeforeTheBeeps,
  HungWhileBeeping,
};

struct Case {
  const char* how;  // the probe's way to close, see close_probe.cpp
  Server server;
  const char* what;
};

long long monotonicNs() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// The number after a word in the probe's output.
std::optional<long long> said(const QByteArray& output, const char* word) {
  for (const QByteArray& line : output.split('\n')) {
    const QList<QByteArray> parts = line.split(' ');
    if (parts.size() == 2 && parts[0] == word) return parts[1].toLongLong();
  }
  return std::nullopt;
}

// A socket at a path, listening or closed at once; the connections it is offered wait
// unanswered in its backlog.
class OwnSocket {
 public:
  OwnSocket(const QString& path, bool listening) : fd_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.toUtf8().constData());
    bound_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
             ::listen(fd_, 8) == 0;
    if (!listening) close();
  }
  ~OwnSocket() { close(); }
  bool bound() const { return bound_; }

 private:
  void close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  int fd_;
  bool bound_ = false;
};

const Case kCases[] = {
    {"quiet", Server::PulseAudio, "PulseAudio, no beep"},
    {"close", Server::PulseAudio, "PulseAudio"},
    {"exit", Server::PulseAudio, "PulseAudio, by Exit"},
    {"close", Server::PipeWire, "PipeWire"},
    {"close", Server::None, "no server"},
    {"close", Server::DeadSocket, "a dead socket"},
    {"exit", Server::HungSocket, "a hung socket"},
    {"close", Server::HungBeforeTheBeeps, "PulseAudio hung before the beeps"},
    {"exit", Server::HungWhileBeeping, "PulseAudio hung while beeping"},
};

TEST(Close, TheProgramEndsWithin100MsOfItsWindowClosingAndMeetsTheSoundLibraryOnlyAtItsFirstBeep) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    std::optional<PrivateServer> server;
    std::optional<OwnSocket> socket;
    QTemporaryDir nowhere;
    const QString path = nowhere.filePath("socket");
    QString address = "unix:" + path;
    switch (c.server) {
      case Server::None:
        break;
      case Server::DeadSocket:
      case Server::HungSocket:
        socket.emplace(path, c.server == Server::HungSocket);
        ASSERT_TRUE(socket->bound());
        break;
      default:
        server.emplace(c.server == Server::PipeWire ? PrivateServer::Kind::PipeWire
                                                    : PrivateServer::Kind::PulseAudio);
        ASSERT_TRUE(server->ready())
            << "the private sound server could not start: " << server->why();
        address = QString::fromStdString(server->address());
    }
    if (c.server == Server::HungBeforeTheBeeps) server->stall(true);

    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", nowhere.path());
    env.insert("PULSE_SERVER", address);
    // The desktop's own settings for the sound library stay out.
    env.insert("PULSE_CLIENTCONFIG", "/dev/null");
    env.remove("PULSE_SINK");
    env.remove("DISPLAY");
    // In the sanitizer build the leak check at exit would count into the time; the
    // window's other tests check for leaks.
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    probe.setProcessEnvironment(env);
    probe.start(CLOSE_PROBE, {c.how});
    ASSERT_TRUE(probe.waitForStarted(5000));
    QByteArray output;
    if (c.server == Server::HungWhileBeeping) {
      while (!said(output, "beeping") && probe.waitForReadyRead(5000))
        output += probe.readAllStandardOutput();
      QThread::msleep(100);
      server->stall(true);
    }
    ASSERT_TRUE(probe.waitForFinished(10000));
    const long long ended = monotonicNs();
    output += probe.readAllStandardOutput();
    const std::optional<long long> closed = said(output, "closed");
    ASSERT_TRUE(closed.has_value()) << output.toStdString();
    const double ms = (ended - *closed) / 1e6;
    std::printf("%-40s ended %.1f ms after the window closed\n", c.what, ms);
    EXPECT_LT(ms, 100);
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.exitCode(), 0);
    EXPECT_EQ(said(output, "sound-library-before-beep"), 0);
    EXPECT_EQ(said(output, "sound-server-before-beep"), 0);
    const bool beeped = std::string(c.how) != "quiet";
    if (beeped) {
      EXPECT_LT(said(output, "held").value_or(1000), 50);
    }
    const bool answers = c.server != Server::None && c.server != Server::DeadSocket;
    EXPECT_EQ(said(output, "sound-server-at-close"), beeped && answers ? 1 : 0);
    EXPECT_EQ(probe.readAllStandardError().toStdString(), "");
  }
}

}  // namespace
