#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>

typedef struct _XDisplay Display;

namespace measure {

// A connection to the X display that sees every top-level window made after it opened: it
// tells when a process's window is first drawn (its first damage), and plays input into it.
class XWatch {
 public:
  using Clock = std::chrono::steady_clock;
  XWatch();  // throws std::runtime_error without a display or its Damage extension
  ~XWatch();
  XWatch(const XWatch&) = delete;
  XWatch& operator=(const XWatch&) = delete;

  // Waits until a window whose _NET_WM_PID is pid is first drawn; false on timeout.
  bool waitForFirstPaint(pid_t pid, Clock::time_point deadline);
  Clock::time_point firstPaint() const { return firstPaint_; }
  int width() const;
  int height() const;

  // Input for the painted window, at pixels from its top left; key takes an X keysym name.
  void click(int x, int y);
  void key(const std::string& keysym);

 private:
  bool belongsTo(unsigned long window, pid_t pid);
  Display* display_;
  int damageEvent_ = 0;
  unsigned long window_ = 0;
  Clock::time_point firstPaint_;
};

}  // namespace measure
