// How soon Whomper's program ends after its window closes: within 100 ms in every case,
// beeps queued or not, with a sound server, without one, or with one that hangs. And the
// program reaches for the sound server only at the first beep.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <ctime>
#include <optional>

#include "sound/private_server.h"

namespace {

enum class Server { Running, None, HungBeforeTheBeeps, HungWhileBeeping };

struct Case {
  const char* how;  // the probe's way to close, see close_probe.cpp
  Server server;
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

const Case kCases[] = {
    {"quiet", Server::Running},
    {"close", Server::Running},
    {"exit", Server::Running},
    {"close", Server::None},
    {"close", Server::HungBeforeTheBeeps},
    {"exit", Server::HungWhileBeeping},
};

TEST(Close, TheProgramEndsWithin100MsOfItsWindowClosingAndMeetsTheSoundServerOnlyAtTheFirstBeep) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.how) + " with server case " + std::to_string(int(c.server)));
    std::optional<sound::PrivateServer> server;
    QTemporaryDir nowhere;
    QString address = "unix:" + nowhere.filePath("no-server");
    if (c.server != Server::None) {
      server.emplace();
      ASSERT_TRUE(server->ready()) << "the private sound server could not start: " << server->why();
      address = QString::fromStdString(server->address());
    }
    if (c.server == Server::HungBeforeTheBeeps) server->stall(true);

    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", nowhere.path());
    env.insert("PULSE_SERVER", address);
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
    std::printf("%-5s server case %d: ended %.1f ms after the window closed\n", c.how,
                int(c.server), ms);
    EXPECT_LT(ms, 100);
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(said(output, "sound-server-before-beep"), 0);
    const bool beeped = std::string(c.how) != "quiet";
    EXPECT_EQ(said(output, "sound-server-at-close"), beeped && c.server != Server::None ? 1 : 0);
    EXPECT_EQ(probe.readAllStandardError().toStdString(), "");
  }
}

}  // namespace
