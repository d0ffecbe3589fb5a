#pragma once

#include <functional>
#include <string>

namespace forms {

// A timer ticks when the time counted since it was enabled, or since its last tick,
// reaches its current interval. Enabling a running timer or writing its interval never
// restarts the count; switching it off and on again does. An interval below 1 never ticks.
class Timer {
 public:
  Timer(std::string name, const long* clock) : name_(std::move(name)), clock_(clock) {}

  const std::string& name() const { return name_; }
  bool enabled() const { return enabled_; }
  int interval() const { return interval_; }
  void setEnabled(bool enabled);
  void setInterval(int interval) { interval_ = interval; }

  // When the next tick falls due, or -1 when none will.
  long due() const { return enabled_ && interval_ >= 1 ? countFrom_ + interval_ : -1; }
  void restartCountAt(long now) { countFrom_ = now; }

  std::function<void()> onTimer;

 private:
  std::string name_;
  const long* clock_;
  bool enabled_ = false;
  int interval_ = 0;
  long countFrom_ = 0;
};

}  // namespace forms
