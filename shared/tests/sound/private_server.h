#pragma once

#include <QProcess>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sound {

// The rate and channels the test's sink and its recording use.
inline constexpr int kRate = 48000;

// A PulseAudio server of the test's own, in a temporary runtime folder, playing into a
// null sink named "beeps" whose monitor can be recorded. Programs reach it through
// address() (PULSE_SERVER), never the desktop's own server. Started by the constructor;
// where it did not start, ready() is false and why() says what the server printed. It admits
// any client, or, as a desktop's server does, only its own user's.
class PrivateServer {
 public:
  enum class Admits { Anyone, ItsOwnUser };
  explicit PrivateServer(Admits admits = Admits::Anyone);
  ~PrivateServer();

  bool ready() const { return ready_; }
  const std::string& why() const { return why_; }
  std::string address() const;
  // Stops the server's process without ending it, as a hung server would be, or lets it go on.
  void stall(bool stalled);
  // Ends it at once, as a server that goes away mid-run.
  void kill();

 private:
  QTemporaryDir dir_;
  QProcess server_;
  bool ready_ = false;
  std::string why_;
};

// Records the server's sink as mono 16-bit samples, from the constructor until stop().
class Recorder {
 public:
  explicit Recorder(const PrivateServer& server);
  ~Recorder();

  bool recording() const { return recording_; }
  std::vector<std::int16_t> stop();

 private:
  QTemporaryDir dir_;
  QProcess parec_;
  bool recording_ = false;
};

}  // namespace sound
