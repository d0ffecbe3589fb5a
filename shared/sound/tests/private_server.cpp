#include "sound/tests/private_server.h"

#include <sys/prctl.h>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <csignal>
#include <cstring>

namespace sound_test {

namespace {
QString socketPath(const QTemporaryDir& dir) {
  return dir.filePath("runtime/pulse/native");
}

// The processes end with the test, even one killed by a timeout.
void endWithTheTest(QProcess& process) {
  process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

std::string run(const QString& program, const QStringList& arguments, const std::string& server) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("PULSE_SERVER", QString::fromStdString(server));
  process.setProcessEnvironment(env);
  process.start(program, arguments);
  if (!process.waitForFinished(2000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0)
    return "";
  return process.readAllStandardOutput().toStdString();
}
}  // namespace

PrivateServer::PrivateServer(Kind kind, Admits admits) : kind_(kind) {
  if (!dir_.isValid() || !QDir(dir_.path()).mkdir("runtime") ||
      !QFile::setPermissions(dir_.filePath("runtime"),
                             QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
    why_ = "no temporary folder for the sound server";
    return;
  }
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Its own home, runtime, state and cookie folders, and no display or session bus of the
  // desktop's.
  env.insert("HOME", dir_.path());
  env.insert("XDG_RUNTIME_DIR", dir_.filePath("runtime"));
  env.insert("XDG_CONFIG_HOME", dir_.filePath("config"));
  env.insert("XDG_STATE_HOME", dir_.filePath("state"));
  for (const char* name : {"PULSE_SERVER", "PULSE_RUNTIME_PATH", "PULSE_STATE_PATH", "PULSE_COOKIE",
                           "PULSE_SINK", "PIPEWIRE_REMOTE", "PIPEWIRE_RUNTIME_DIR",
                           "DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY"})
    env.remove(name);
  server_.setProcessEnvironment(env);
  server_.setProcessChannelMode(QProcess::MergedChannels);
  if (kind == Kind::PulseAudio)
    startPulseAudio(env, admits);
  else
    startPipeWire(env);
  if (why_.empty()) awaitAnswer();
}

void PrivateServer::startPulseAudio(const QProcessEnvironment& environment, Admits admits) {
  QProcessEnvironment env = environment;
  env.insert("PULSE_RUNTIME_PATH", dir_.filePath("runtime/pulse"));
  env.insert("PULSE_STATE_PATH", dir_.filePath("state"));
  server_.setProcessEnvironment(env);
  endWithTheTest(server_);
  // Its own user is known by the socket's credentials; the cookie is left out, so that only
  // they can admit a client.
  const QString access =
      admits == Admits::Anyone ? "auth-anonymous=1" : "auth-anonymous=0 auth-cookie-enabled=0";
  // -n: no default script, so only the modules below, with the volumes a desktop's mixer
  // sets per stream kept by stream-restore; no autospawn, no exit when idle. Running as
  // root, as CI does, is allowed outside system mode and only warned about.
  server_.start("pulseaudio",
                {"-n", "--daemonize=no", "--system=no", "--use-pid-file=no", "--exit-idle-time=-1",
                 "--realtime=no", "--high-priority=no", "--log-target=stderr",
                 "--load=module-native-protocol-unix " + access + " socket=" + socketPath(dir_),
                 QString("--load=module-null-sink sink_name=beeps channels=1 rate=%1").arg(kRate),
                 "--load=module-stream-restore restore_device=false"});
  if (!server_.waitForStarted(5000)) {
    why_ = "pulseaudio did not start: " + server_.errorString().toStdString() +
           " (is the pulseaudio package installed?)";
    return;
  }
  socketServer_ = server_.processId();
}

void PrivateServer::startPipeWire(const QProcessEnvironment& environment) {
  QProcessEnvironment env = environment;
  // The sink, and the session manager without the machine's devices, from the test's own
  // configuration, read beside the system's.
  env.insert("XDG_CONFIG_HOME", PIPEWIRE_CONFIG);
  server_.setProcessEnvironment(env);
  server_.setWorkingDirectory(dir_.path());
  // Not killed with the test: its launcher ends the servers once the test's end closes its
  // input, and then dbus-run-session ends their bus.
  server_.start("dbus-run-session", {"--", PRIVATE_PIPEWIRE});
  if (!server_.waitForStarted(5000)) {
    why_ = "dbus-run-session did not start: " + server_.errorString().toStdString() +
           " (are the dbus and dbus-user-session packages installed?)";
    return;
  }
  const QDeadlineTimer deadline(5000);
  while (!deadline.hasExpired() && server_.state() == QProcess::Running && socketServer_ == 0) {
    server_.waitForReadyRead(100);
    printed_ += server_.readAll();
    QList<QByteArray> lines = printed_.split('\n');
    lines.removeLast();  // not ended yet
    for (const QByteArray& line : lines)
      if (line.startsWith("pulse-server ")) socketServer_ = line.mid(13).toLongLong();
  }
  if (socketServer_ == 0)
    why_ = "PipeWire's pulse server did not start; it printed:\n" + printed_.toStdString();
}

void PrivateServer::awaitAnswer() {
  const char* name = kind_ == Kind::PulseAudio ? "pulseaudio" : "PipeWire";
  const QDeadlineTimer deadline(10000);
  while (!deadline.hasExpired() && server_.state() == QProcess::Running) {
    // Up once it plays into the test's sink, and for PipeWire once its session manager,
    // which links streams to the sink, has come.
    if (QFile::exists(socketPath(dir_)) &&
        pactl({"info"}).find("Default Sink: beeps\n") != std::string::npos &&
        (kind_ == Kind::PulseAudio ||
         pactl({"list", "short", "clients"}).find("wireplumber") != std::string::npos)) {
      ready_ = true;
      return;
    }
    QThread::msleep(50);
  }
  server_.waitForFinished(100);
  printed_ += server_.readAll();
  why_ = std::string(name) + " did not come up within 10 s; it printed:\n" + printed_.toStdString();
}

PrivateServer::~PrivateServer() {
  if (server_.state() == QProcess::NotRunning) return;
  stall(false);
  // PipeWire's launcher ends its servers once its input closes.
  if (kind_ == Kind::PulseAudio)
    server_.terminate();
  else
    server_.closeWriteChannel();
  if (!server_.waitForFinished(3000)) server_.kill();
  server_.waitForFinished(1000);
}

std::string PrivateServer::address() const {
  return "unix:" + socketPath(dir_).toStdString();
}

std::string PrivateServer::pactl(const QStringList& arguments) const {
  return run("pactl", arguments, address());
}

void PrivateServer::stall(bool stalled) {
  if (socketServer_ > 0) ::kill(static_cast<pid_t>(socketServer_), stalled ? SIGSTOP : SIGCONT);
}

void PrivateServer::kill() {
  if (socketServer_ <= 0) return;
  ::kill(static_cast<pid_t>(socketServer_), SIGKILL);
  if (kind_ == Kind::PulseAudio) server_.waitForFinished(3000);
  // Gone once its socket no longer takes connections.
  const QDeadlineTimer deadline(3000);
  while (!deadline.hasExpired() && !pactl({"info"}).empty()) QThread::msleep(20);
  socketServer_ = 0;
}

Recorder::Recorder(const PrivateServer& server, const QString& sink) {
  if (!server.ready() || !dir_.isValid()) return;
  const QString file = dir_.filePath("sink.raw");
  endWithTheTest(parec_);
  parec_.start("parec",
               {"--server=" + QString::fromStdString(server.address()),
                "--device=" + sink + ".monitor", "--raw", "--format=s16le",
                QString("--rate=%1").arg(kRate), "--channels=1", "--latency-msec=20", file});
  if (!parec_.waitForStarted(5000)) return;
  // An idle sink with no one recording renders seconds ahead at a time: once the recorder
  // is there, the sink starts again at the recorder's latency instead of after that.
  const QDeadlineTimer deadline(5000);
  while (!deadline.hasExpired() && server.pactl({"list", "short", "source-outputs"}).empty())
    QThread::msleep(10);
  server.pactl({"suspend-sink", sink, "1"});
  server.pactl({"suspend-sink", sink, "0"});
  // Recording once the sink's monitor delivers: 100 ms of it have reached the file.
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

}  // namespace sound_test
