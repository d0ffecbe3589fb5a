// The beep's stream as a private sound server sees it: an event sound of the game, which
// ends once the beeps are done, under the desktop's volume for event sounds, on the server
// and the sink the sound library chooses. Where the server cannot start, the test fails and
// says why.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstdio>

#include "sound/beep_tone.h"
#include "sound/tests/beeping_window.h"

namespace {

using sound_test::BeepingWindow;
using sound_test::PrivateServer;
using Kind = PrivateServer::Kind;

// A TCP port on this machine that nothing listens at.
int freePort() {
  const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  const bool bound = ::bind(probe, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                     ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size) == 0;
  ::close(probe);
  return bound ? ntohs(address.sin_port) : 0;
}

// Reads what the client sent: true while its end is open, false once it closed it.
bool stillOpen(int connection) {
  char bytes[4096];
  for (;;) {
    const ssize_t got = ::recv(connection, bytes, sizeof bytes, MSG_DONTWAIT);
    if (got == 0) return false;
    if (got < 0) return errno == EAGAIN || errno == EWOULDBLOCK;
  }
}

std::size_t tonesOn(sound_test::Recorder& recorder) {
  return sound_test::findTones(recorder.stop(), sound_test::kRate).size();
}

class Stream : public testing::TestWithParam<Kind> {};

TEST_P(Stream, IsAnEventSoundOfTheGameAndEndsOnceTheBeepsAreDone) {
  PrivateServer server(GetParam());
  ASSERT_STARTED(server);
  sound_test::reachOnly(server);
  BeepingWindow game;
  const qint64 clicked = game.click("Five");
  QTest::qWait(300);
  const std::string listed = server.pactl({"list", "sink-inputs"});
  std::printf("%s", listed.c_str());
  for (const std::string& property :
       {std::string("media.role = \"event\""), std::string("application.id = \"BeepTest\""),
        std::string("application.name = \"Beep Test Window\""),
        std::string("application.icon_name = \"BeepTest\""),
        "application.process.id = \"" + std::to_string(::getpid()) + "\""})
    EXPECT_NE(listed.find(property), std::string::npos) << property;
  // The five beeps sound for 0.75 s; soon after, nothing of the game's holds the sink.
  QDeadlineTimer deadline(4000);
  while (!deadline.hasExpired() && server.pactl({"list", "short", "sink-inputs"}) != "")
    QTest::qWait(100);
  const qint64 ended = game.clock.elapsed() - clicked;
  std::printf("the stream ended %lld ms after the click\n", ended);
  EXPECT_LT(ended, 3000);
  EXPECT_EQ(server.pactl({"list", "short", "sink-inputs"}), "");
}

TEST_P(Stream, IsHeardAtTheDesktopsVolumeForEventSounds) {
  PrivateServer server(GetParam());
  ASSERT_STARTED(server);
  QProcess setting;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("PULSE_SERVER", QString::fromStdString(server.address()));
  setting.setProcessEnvironment(env);
  setting.start(EVENT_VOLUME, {"0.25"});
  ASSERT_TRUE(setting.waitForFinished(5000));
  ASSERT_EQ(setting.exitCode(), 0) << setting.readAllStandardError().toStdString();

  sound_test::Recorder recorder(server);
  ASSERT_RECORDING(recorder);
  sound_test::reachOnly(server);
  BeepingWindow game;
  game.click("Three");
  QTest::qWait(700);
  game.window.reset();
  const int heard = sound_test::peak(recorder.stop());
  const int full = sound_test::peak(sound::beepTone(sound_test::kRate));
  std::printf("the beep peaks at %d, at full volume %d\n", heard, full);
  EXPECT_GT(heard, full / 10);
  EXPECT_LT(heard, full * 4 / 10);
}

INSTANTIATE_TEST_SUITE_P(Servers, Stream, testing::Values(Kind::PulseAudio, Kind::PipeWire),
                         [](const auto& kind) { return sound_test::nameOf(kind.param); });

// A desktop's server admits only its own user, known by the connection's credentials.
TEST(StreamOnPulseAudio, PlaysOnAServerThatAdmitsOnlyItsOwnUser) {
  PrivateServer server(Kind::PulseAudio, PrivateServer::Admits::ItsOwnUser);
  ASSERT_STARTED(server);
  sound_test::Recorder recorder(server);
  ASSERT_RECORDING(recorder);
  sound_test::reachOnly(server);
  BeepingWindow game;
  game.click("Five");
  QTest::qWait(1000);
  game.window.reset();
  EXPECT_EQ(tonesOn(recorder), 5u);
}

// The server and the sink are the library's choice, as for every program: a network
// server, one that only the client configuration names, a sink that PULSE_SINK names.
TEST(StreamOnPulseAudio, PlaysOnTheServerAndTheSinkTheLibraryChooses) {
  PrivateServer server(Kind::PulseAudio);
  ASSERT_STARTED(server);
  const QString port = QString::number(freePort());
  ASSERT_NE(port, "0");
  ASSERT_NE(server.pactl({"load-module", "module-native-protocol-tcp", "listen=127.0.0.1",
                          "port=" + port, "auth-anonymous=1"}),
            "");
  ASSERT_NE(server.pactl({"load-module", "module-null-sink", "sink_name=other", "channels=1",
                          QString("rate=%1").arg(sound_test::kRate)}),
            "");
  QTemporaryDir dir;
  const QString clientConfig = dir.filePath("client.conf");
  QFile config(clientConfig);
  ASSERT_TRUE(config.open(QIODevice::WriteOnly));
  config.write(QByteArray::fromStdString("default-server = " + server.address() + "\n"));
  config.close();

  const struct {
    const char* what;
    QByteArray server;  // PULSE_SERVER, or unset where empty
    QByteArray clientConfig;
    QByteArray sink;  // PULSE_SINK, or unset where empty
    const char* heardOn;
  } cases[] = {
      {"over the network", "tcp:127.0.0.1:" + port.toUtf8(), "/dev/null", "", "beeps"},
      {"named in client.conf", "", clientConfig.toUtf8(), "", "beeps"},
      {"on the sink PULSE_SINK names", QByteArray::fromStdString(server.address()), "/dev/null",
       "other", "other"},
  };
  sound_test::leaveTheDesktopsSettingsOut();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.server.isEmpty() ? qunsetenv("PULSE_SERVER") : qputenv("PULSE_SERVER", c.server);
    qputenv("PULSE_CLIENTCONFIG", c.clientConfig);
    c.sink.isEmpty() ? qunsetenv("PULSE_SINK") : qputenv("PULSE_SINK", c.sink);
    sound_test::Recorder beeps(server, "beeps");
    sound_test::Recorder other(server, "other");
    ASSERT_TRUE(beeps.recording() && other.recording());
    BeepingWindow game;
    game.click("Three");
    QTest::qWait(700);
    game.window.reset();
    EXPECT_EQ(tonesOn(beeps), std::string(c.heardOn) == "beeps" ? 3u : 0u);
    EXPECT_EQ(tonesOn(other), std::string(c.heardOn) == "other" ? 3u : 0u);
  }
}

// A server that takes the connection and never answers is given up after a few seconds,
// and the game goes on meanwhile.
TEST(StreamAtASocketThatNeverAnswers, IsGivenUpAfterAFewSecondsWhileTheGameGoesOn) {
  QTemporaryDir dir;
  const QByteArray path = dir.filePath("socket").toUtf8();
  const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.constData());
  ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(listening, 4), 0);
  sound_test::leaveTheDesktopsSettingsOut();
  qputenv("PULSE_SERVER", "unix:" + path);

  BeepingWindow game;
  game.click("One");
  QTest::qWait(1000);
  const int connection = ::accept(listening, nullptr, nullptr);
  ASSERT_GE(connection, 0);
  EXPECT_TRUE(stillOpen(connection));
  game.click("Three");
  EXPECT_EQ(game.clicks(), 2);
  QTest::qWait(3000);
  EXPECT_FALSE(stillOpen(connection));
  ::close(connection);
  ::close(listening);
}

}  // namespace
