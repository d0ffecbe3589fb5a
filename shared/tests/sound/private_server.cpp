#include "sound/private_server.h"

#include <sys/prctl.h>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <csignal>
#include <cstring>

namespace sound {

namespace {
QString socketPath(const QTemporaryDir& dir) {
  return dir.filePath("pulse/native");
}

// The server and the recorder end with the test, even one killed by a timeout.
void endWithTheTest(QProcess& process) {
  process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

bool answers(const std::string& address) {
  QProcess pactl;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("PULSE_SERVER", QString::fromStdString(address));
  pactl.setProcessEnvironment(env);
  pactl.start("pactl", {"info"});
  return pactl.waitForFinished(2000) && pactl.exitStatus() == QProcess::NormalExit &&
         pactl.exitCode() == 0;
}
}  // namespace

PrivateServer::PrivateServer(Admits admits) {
  if (!dir_.isValid()) {
    why_ = "no temporary folder for the sound server";
    return;
  }
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Its own runtime, state and cookie folders, so it neither meets nor disturbs another server.
  env.insert("HOME", dir_.path());
  env.insert("XDG_RUNTIME_DIR", dir_.path());
  env.insert("XDG_CONFIG_HOME", dir_.filePath("config"));
  env.insert("PULSE_RUNTIME_PATH", dir_.filePath("pulse"));
  env.insert("PULSE_STATE_PATH", dir_.filePath("state"));
  env.remove("PULSE_SERVER");
  env.remove("DBUS_SESSION_BUS_ADDRESS");
  server_.setProcessEnvironment(env);
  server_.setProcessChannelMode(QProcess::MergedChannels);
  endWithTheTest(server_);
  // Its own user is known by the socket's credentials; the cookie is left out, so that only
  // they can admit a client.
  const QString access =
      admits == Admits::Anyone ? "auth-anonymous=1" : "auth-anonymous=0 auth-cookie-enabled=0";
  // -n: no default script, so only the two modules below; no autospawn, no exit when idle.
  // Running as root, as CI does, is allowed outside system mode and only warned about.
  server_.start("pulseaudio",
                {"-n", "--daemonize=no", "--system=no", "--use-pid-file=no", "--exit-idle-time=-1",
                 "--realtime=no", "--high-priority=no", "--log-target=stderr",
                 "--load=module-native-protocol-unix " + access + " socket=" + socketPath(dir_),
                 QString("--load=module-null-sink sink_name=beeps channels=1 rate=%1").arg(kRate)});
  if (!server_.waitForStarted(5000)) {
    why_ = "pulseaudio did not start: " + server_.errorString().toStdString() +
           " (is the pulseaudio package installed?)";
    return;
  }
  const QDeadlineTimer deadline(10000);
  while (!deadline.hasExpired() && server_.state() == QProcess::Running) {
    if (QFile::exists(socketPath(dir_)) && answers(address())) {
      ready_ = true;
      return;
    }
    QThread::msleep(50);
  }
  server_.waitForFinished(100);
  why_ = "pulseaudio did not come up within 10 s; it printed:\n" + server_.readAll().toStdString();
}

PrivateServer::~PrivateServer() {
  if (server_.state() == QProcess::NotRunning) return;
  stall(false);
  server_.terminate();
  if (!server_.waitForFinished(3000)) server_.kill();
  server_.waitForFinished(1000);
}

std::string PrivateServer::address() const {
  return "unix:" + socketPath(dir_).toStdString();
}

void PrivateServer::stall(bool stalled) {
  if (server_.state() == QProcess::Running)
    ::kill(static_cast<pid_t>(server_.processId()), stalled ? SIGSTOP : SIGCONT);
}

void PrivateServer::kill() {
  server_.kill();
  server_.waitForFinished(3000);
}

Recorder::Recorder(const PrivateServer& server) {
  if (!server.ready() || !dir_.isValid()) return;
  const QString file = dir_.filePath("sink.raw");
  endWithTheTest(parec_);
  parec_.start("parec",
               {"--server=" + QString::fromStdString(server.address()), "--device=beeps.monitor",
                "--raw", "--format=s16le", QString("--rate=%1").arg(kRate), "--channels=1",
                "--latency-msec=20", file});
  if (!parec_.waitForStarted(5000)) return;
  // Recording once the sink's monitor delivers: 100 ms of it have reached the file.
  const QDeadlineTimer deadline(5000);
  while (!deadline.hasExpired() && parec_.state() == QProcess::Running) {
    if (QFile(file).size() >= kRate / 10 * 2) {
      recording_ = true;
      return;
    }
    QThread::msleep(10);
  }
}

Recorder::~Recorder() {
  stop();
}

std::vector<std::int16_t> Recorder::stop() {
  if (parec_.state() != QProcess::NotRunning) {
    parec_.terminate();
    if (!parec_.waitForFinished(3000)) parec_.kill();
    parec_.waitForFinished(1000);
  }
  QFile file(dir_.filePath("sink.raw"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  std::vector<std::int16_t> samples(static_cast<std::size_t>(bytes.size()) / 2);
  std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  return samples;
}

}  // namespace sound
