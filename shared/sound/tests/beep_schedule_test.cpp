// Which beeps sound and when: a handler's series whole or not at all, and none that would
// start more than half a second after its click.
#include "sound/beep_schedule.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using std::chrono::milliseconds;
using Time = sound::BeepSchedule::Time;

// Counts from the clock's epoch, which is also the end of an empty queue, so at(0) stands for
// "nothing queued yet".
Time at(int ms) {
  return Time(milliseconds(ms));
}

// 150 ms beeps, 10 ms of lead-in, half a second at most.
sound::BeepSchedule schedule() {
  return sound::BeepSchedule(milliseconds(150), milliseconds(10), milliseconds(500));
}

struct Seen {
  // Starts at 1: a new schedule holds 0 as its last series, not admitted, so a series 0 would be
  // refused as already decided.
  std::uint64_t series;
  int clickedMs;
  int beeps;
  int seenMs;
  sound::BeepSchedule::Admitted admitted;
};

// A refusal never asks for a lead-in, even where the queue has run out.
const sound::BeepSchedule::Admitted kNone{0, false};

// In the train of hits the first beep starts at 10 and ends at 160, and the fifth ends at 760. The
// sixth and seventh would then start 555 and 514 ms after their clicks and are dropped. That
// leaves the end at 760, so the eighth is only 473 ms late and sounds until 910. At the limit, a
// beep seen at 490 starts at 500 and passes, while one seen at 491 does not.
TEST(BeepSchedule, PlaysASeriesWholeOrNotAtAllAndNoneThatWouldStartHalfASecondLate) {
  const struct {
    const char* what;
    std::vector<Seen> seen;
    int soundingUntilMs;
  } cases[] = {
      {"one beep", {{1, 0, 1, 5, {1, true}}}, 165},
      {"five, all late but the first", {{1, 0, 5, 5, {5, true}}}, 765},
      {"a series whose beeps come apart", {{1, 0, 1, 5, {1, true}}, {1, 0, 4, 6, {4, false}}}, 765},
      // Hits every 41 ms: each beep would wait 109 ms longer than the one before.
      {"a train of hits",
       {{1, 0, 1, 0, {1, true}},
        {2, 41, 1, 41, {1, false}},
        {3, 82, 1, 82, {1, false}},
        {4, 123, 1, 123, {1, false}},
        {5, 164, 1, 164, {1, false}},
        {6, 205, 1, 205, kNone},
        {7, 246, 1, 246, kNone},
        {8, 287, 1, 287, {1, false}},
        {9, 328, 1, 328, kNone}},
       910},
      {"a late series is dropped whole, the rest of it too",
       {{1, 0, 5, 0, {5, true}},
        {2, 200, 5, 200, kNone},
        {2, 200, 1, 201, kNone},
        {3, 300, 1, 300, {1, false}}},
       910},
      {"one that waited long for the server",
       {{1, 0, 3, 600, kNone}, {2, 580, 1, 600, {1, true}}},
       760},
      {"just in time", {{1, 0, 1, 490, {1, true}}}, 650},
      {"just too late", {{1, 0, 1, 491, kNone}}, 0},
      {"after a pause it starts at once",
       {{1, 0, 1, 0, {1, true}}, {2, 1000, 2, 1000, {2, true}}},
       1310},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new schedule for each case, as the cases reuse series numbers and the queue's end carries
    // over from call to call.
    sound::BeepSchedule beeps = schedule();
    for (const Seen& s : c.seen) {
      const auto admitted = beeps.admit(s.series, at(s.clickedMs), s.beeps, at(s.seenMs));
      EXPECT_EQ(admitted.beeps, s.admitted.beeps) << "series " << s.series << " at " << s.seenMs;
      EXPECT_EQ(admitted.leadIn, s.admitted.leadIn) << "series " << s.series << " at " << s.seenMs;
    }
    EXPECT_EQ(beeps.soundingUntil(), at(c.soundingUntilMs));
  }
}

TEST(BeepSchedule, ForgetsWhatAClosedStreamHeld) {
  sound::BeepSchedule beeps = schedule();
  EXPECT_EQ(beeps.admit(1, at(0), 5, at(0)).beeps, 5);
  // Without this the queue would last until 760, and the next series, clicked at 10, would be
  // dropped as 750 ms late. With it the beep starts at 20, after the lead-in, and ends at 170.
  beeps.clear();
  EXPECT_TRUE(beeps.admit(2, at(10), 1, at(10)).leadIn);
  EXPECT_EQ(beeps.soundingUntil(), at(170));
}

}  // namespace
