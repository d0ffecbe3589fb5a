#include "forms/timer.h"

namespace forms {

void Timer::setEnabled(bool enabled) {
  if (enabled && !enabled_) countFrom_ = *clock_;
  enabled_ = enabled;
}

}  // namespace forms
