#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <string>
#include <vector>

namespace sound_test {

// The rate and channels the test's sink and its recording use.
inline constexpr int kRate = 48000;

// A sound server of the test's own, playing into a null sink named "beeps" whose monitor can
// be recorded, with everything it reads and writes in a temporary folder of its own, so that
// it neither meets nor disturbs the desktop's server or another test's: PulseAudio, or
// PipeWire with its pulse server and its session manager on a session bus of their own.
// Programs reach it through address() (PULSE_SERVER). Started by the constructor; where it
// did not start, ready() is false and why() says what went wrong. A PulseAudio server admits
// any client, or, as a desktop's server does, only its own user's.
class PrivateServer {
 public:
  enum class Kind { PulseAudio, PipeWire };
  enum class Admits { Anyone, ItsOwnUser };
  explicit PrivateServer(Kind kind, Admits admits = Admits::Anyone);
  ~PrivateServer();
  PrivateServer(const PrivateServer&) = delete;
  PrivateServer& operator=(const PrivateServer&) = delete;

  bool ready() const { return ready_; }
  const std::string& why() const { return why_; }
  std::string address() const;
  // What pactl prints for these arguments, asked of this server; "" where it failed.
  std::string pactl(const QStringList& arguments) const;
  // Stops the process that serves the socket without ending it, as a hung server would be,
  // or lets it go on.
  void stall(bool stalled);
  // Ends that process at once, as a server that goes away mid-run.
  void kill();

 private:
  void startPulseAudio(const QProcessEnvironment& environment, Admits admits);
  void startPipeWire(const QProcessEnvironment& environment);
  void awaitAnswer();

  Kind kind_;
  QTemporaryDir dir_;
  QProcess server_;
  qint64 socketServer_ = 0;  // the process serving the socket
  QByteArray printed_;       // what the servers printed so far
  bool ready_ = false;
  std::string why_;
};

// Records a sink of the server, "beeps" unless named, as mono 16-bit samples, from the
// constructor until stop().
class Recorder {
 public:
  explicit Recorder(const PrivateServer& server, const QString& sink = "beeps");
  ~Recorder();

  bool recording() const { return recording_; }
  std::vector<std::int16_t> stop();

 private:
  QTemporaryDir dir_;
  QProcess parec_;
  bool recording_ = false;
};

}  // namespace sound_test
