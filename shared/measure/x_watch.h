#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

typedef struct _XDisplay Display;

namespace measure {

// A connection to the X display that sees every top-level window made after it opened: it
// tells when a process's window is first drawn (its first damage) and when it draws each
// frame after, and plays input into it. Held open for a whole measurement, it keeps a server
// that resets when its last client leaves from resetting between the programs measured.
class XWatch {
 public:
  using Clock = std::chrono::steady_clock;
  XWatch();  // throws std::runtime_error without a display or its Damage extension
  ~XWatch();
  XWatch(const XWatch&) = delete;
  XWatch& operator=(const XWatch&) = delete;

  // Waits until a window whose _NET_WM_PID is pid is first drawn, and watches that window
  // from then on; false on timeout.
  bool waitForFirstPaint(pid_t pid, Clock::time_point deadline);
  Clock::time_point firstPaint() const { return firstPaint_; }
  int width() const;
  int height() const;

  // Notes the watched window's frames until the deadline: the X server's times of its
  // drawing, in ms, drawing within a few ms of the last counting as one frame.
  void watchFrames(Clock::time_point until);
  void watchFramesFor(double seconds);
  std::vector<unsigned long> takeFrames();

  // Input for the painted window, at pixels from its top left; key takes an X keysym name.
  void click(int x, int y);
  void key(const std::string& keysym);

 private:
  bool belongsTo(unsigned long window, pid_t pid);
  void noteDamage(unsigned long serverTime);
  Display* display_;
  int damageEvent_ = 0;
  unsigned long window_ = 0;
  Clock::time_point firstPaint_;
  std::vector<unsigned long> frames_;
  unsigned long lastDamage_ = 0;
};

}  // namespace measure
