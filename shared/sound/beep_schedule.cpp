/*
 * Keeps one timeline whose end, queuedUntil_, decides both when the next series would start and
 * whether silence goes ahead of it.
 */
#include "sound/beep_schedule.h"

#include <algorithm>

namespace sound {

BeepSchedule::Admitted BeepSchedule::admit(std::uint64_t series, Time clicked, int beeps,
                                           Time now) {
  // An end exactly at now counts as run out.
  const bool leadIn = queuedUntil_ <= now;
  const Time start = leadIn ? now + leadIn_ : queuedUntil_;
  if (series != lastSeries_) {
    lastSeries_ = series;
    lastAdmitted_ = start - clicked <= mostLate_;
  }
  if (!lastAdmitted_) return {};
  queuedUntil_ = start + beeps * beep_;
  return {beeps, leadIn};
}

}  // namespace sound
