/*
 * Checks the timers against the window's own clock, which moves only when a test advances it, so
 * each tick time is exact. The tests cover when a count starts or goes on, the order of ticks due
 * together, and handlers that alter timers while ticks run. The last ones cover skipping time
 * without running handlers and the revision that tells whether anything changed.
 */
#include <gtest/gtest.h>

#include <functional>

#include "forms/layout.h"

namespace {

// A window with one timer that records when it ticks.
struct TimerFixture : ::testing::Test {
  std::unique_ptr<forms::Window> w = forms::buildWindow(R"({
    "form": {"name": "Form1", "width": 1500, "height": 1500},
    "timers": [{"name": "T", "interval": 100, "enabled": true},
               {"name": "Fast", "interval": 1, "enabled": false}]})");
  forms::Timer& t = w->timer("T");
  std::vector<long> ticks;
  void SetUp() override {
    // now() inside a handler is the time of the tick, not the end of the span being advanced.
    t.onTimer = [this] { ticks.push_back(w->now()); };
  }
};

TEST_F(TimerFixture, TicksEachIntervalFromTheStart) {
  w->advance(350);
  EXPECT_EQ(ticks, (std::vector<long>{100, 200, 300}));
  EXPECT_EQ(w->now(), 350);
}

TEST_F(TimerFixture, TickDueAtTheEndOfASpanRuns) {
  w->advance(100);
  EXPECT_EQ(ticks, (std::vector<long>{100}));
}

TEST_F(TimerFixture, EnablingARunningTimerKeepsItsCount) {
  w->advance(60);
  // Enabling what is already enabled changes nothing: 60 + 40 still makes the tick at 100.
  t.setEnabled(true);
  t.setEnabled(true);
  w->advance(40);
  EXPECT_EQ(ticks, (std::vector<long>{100}));
}

TEST_F(TimerFixture, OffAndOnRestartsTheCount) {
  w->advance(60);
  t.setEnabled(false);
  // The count starts anew at 60, so the tick is due at 160: 99 more reaches 159, and the last 1
  // brings it.
  t.setEnabled(true);
  w->advance(99);
  EXPECT_TRUE(ticks.empty());
  w->advance(1);
  EXPECT_EQ(ticks, (std::vector<long>{160}));
}

TEST_F(TimerFixture, IntervalWritesMidCountDoNotRestartIt) {
  w->advance(50);
  t.setInterval(300);
  t.setInterval(100);
  // The last interval written is measured from the start of the count at 0, so the tick comes at
  // 80 and not at 50 + 80.
  t.setInterval(80);
  w->advance(30);
  EXPECT_EQ(ticks, (std::vector<long>{80}));
  w->advance(80);
  EXPECT_EQ(ticks, (std::vector<long>{80, 160}));
}

TEST_F(TimerFixture, IntervalShortenedBelowTheCountTicksAtOnce) {
  w->advance(70);
  t.setInterval(20);
  // The tick was due at 20, already past, so even an advance of 0 runs it. The next count starts
  // at 70, when it ran, and gives 90.
  w->advance(0);
  EXPECT_EQ(ticks, (std::vector<long>{70}));
  w->advance(20);
  EXPECT_EQ(ticks, (std::vector<long>{70, 90}));
}

TEST_F(TimerFixture, IntervalBelowOneNeverTicks) {
  t.setInterval(0);
  w->advance(1000);
  EXPECT_TRUE(ticks.empty());
  // -1 means no tick is due: T has no usable interval and Fast is disabled.
  EXPECT_EQ(w->nextDue(), -1);
}

TEST_F(TimerFixture, DisabledTimerDoesNotTick) {
  t.setEnabled(false);
  w->advance(1000);
  EXPECT_TRUE(ticks.empty());
}

TEST_F(TimerFixture, OneShotActsOnceAnIntervalAfterEnabled) {
  t.onTimer = [this] {
    ticks.push_back(w->now());
    t.setEnabled(false);
  };
  w->advance(250);
  EXPECT_EQ(ticks, (std::vector<long>{100}));
}

TEST_F(TimerFixture, HandlerEnablingAnotherTimerStartsItsCountAtTheTick) {
  auto& fast = w->timer("Fast");
  std::vector<long> fastTicks;
  fast.onTimer = [&] { fastTicks.push_back(w->now()); };
  t.onTimer = [&] { fast.setEnabled(true); };
  // Fast starts at 100 and its ticks fall within the same advance, so timers enabled on the way
  // must be seen.
  w->advance(103);
  EXPECT_EQ(fastTicks, (std::vector<long>{101, 102, 103}));
}

// Three timers that log their ticks by name, listed A, B, C.
struct TieFixture : ::testing::Test {
  std::unique_ptr<forms::Window> w = forms::buildWindow(R"({
    "form": {"name": "Form1", "width": 1500, "height": 1500},
    "timers": [{"name": "A", "interval": 10, "enabled": true},
               {"name": "B", "interval": 5, "enabled": true},
               {"name": "C", "interval": 10, "enabled": true}]})");
  std::vector<std::string> log;
  void note(const std::string& name) { log.push_back(name + std::to_string(w->now())); }
  void SetUp() override {
    for (const char* name : {"A", "B", "C"}) w->timer(name).onTimer = [this, name] { note(name); };
  }
};

TEST_F(TieFixture, TicksDueTogetherRunInTheOrderListed) {
  w->advance(10);
  // B is due at 5 and again at 10, where the layout's order A, B, C decides.
  EXPECT_EQ(log, (std::vector<std::string>{"B5", "A10", "B10", "C10"}));
}

TEST_F(TieFixture, ATickCanStopATickDueWithIt) {
  w->timer("A").onTimer = [this] {
    note("A");
    // C is due at this very moment but listed later, so it has not run yet and can still be
    // stopped.
    w->timer("C").setEnabled(false);
  };
  w->advance(10);
  EXPECT_EQ(log, (std::vector<std::string>{"B5", "A10", "B10"}));
}

TEST_F(TieFixture, ATickHurriedIntoThePastRunsBeforeThoseDueNow) {
  w->timer("A").onTimer = [this] {
    note("A");
    // C's count began at 0, so an interval of 3 makes it due at 3. Being earlier than B's 10, it
    // runs first, though at time 10.
    w->timer("C").setInterval(3);
  };
  w->advance(10);
  EXPECT_EQ(log, (std::vector<std::string>{"B5", "A10", "C10", "B10"}));
}

TEST_F(TieFixture, ATickCanRetimeOneThatTickedWithIt) {
  w->timer("B").onTimer = [this] {
    note("B");
    // A has already ticked at 10, so its new count runs from there: 13, 16, 19.
    if (w->now() == 10) w->timer("A").setInterval(3);
  };
  long dueDuringTheLastTickAtTen = 0;
  w->timer("C").onTimer = [&] {
    note("C");
    if (w->now() == 10) dueDuringTheLastTickAtTen = w->nextDue();
  };
  w->advance(20);
  EXPECT_EQ(log, (std::vector<std::string>{"B5", "A10", "B10", "C10", "A13", "B15", "A16", "A19",
                                           "B20", "C20"}));
  // While C's handler runs, nextDue() must already reflect the interval B has just written.
  EXPECT_EQ(dueDuringTheLastTickAtTen, 13);
}

TEST_F(TimerFixture, PassedOverTicksKeepThePhaseAndRunNone) {
  w->timer("Fast").setInterval(7);
  w->timer("Fast").setEnabled(true);
  int fast = 0;
  w->timer("Fast").onTimer = [&] { ++fast; };
  w->passTicksUntil(250);
  EXPECT_EQ(w->now(), 250);
  EXPECT_TRUE(ticks.empty());
  EXPECT_EQ(fast, 0);
  EXPECT_EQ(w->timer("Fast").due(), 252);  // 36 sevens passed over
  w->advance(60);
  // The tick keeps its place in the series from 0; counting anew from 250 would have put it at
  // 350.
  EXPECT_EQ(ticks, (std::vector<long>{300}));
  EXPECT_EQ(fast, 9);  // 252 to 308
}

// What a tick changed beyond what shows: the state, the timers' settings, the random draws
// and the beeps; writing what a field already holds is no change.
TEST_F(TimerFixture, TheRevisionMovesWithEveryChangeAndOnlyThen) {
  forms::Value& value = w->field("Score");
  value = 3;
  // The order matters: each entry must differ from what the one before left. Writing "4" over 4
  // counts, as a text is not the number.
  const std::vector<std::function<void()>> changes{
      [&] { value = 4; },           [&] { value = "4"; },
      [&] { value.clear(); },       [&] { t.setInterval(50); },
      [&] { t.setEnabled(false); }, [&] { w->randomDraw(6); },
      [&] { w->beep(); },           [&] { w->end(); }};
  for (std::size_t k = 0; k < changes.size(); ++k) {
    const forms::Window::Revision before = w->revision();
    changes[k]();
    EXPECT_FALSE(w->revision() == before) << "change " << k;
  }
  const std::uint64_t stamp = value.stamp();
  const forms::Window::Revision before = w->revision();
  // These repeat what the list left behind: an empty value, a stopped timer and an interval of 50.
  value.clear();
  t.setEnabled(false);
  t.setInterval(50);
  EXPECT_TRUE(w->revision() == before);
  value = 5;
  const forms::Window::Revision afterFive = w->revision();
  value = 5;
  // The whole number 5 and 5.0 count as the same content, so this write leaves the revision alone.
  value = 5.0;
  EXPECT_TRUE(w->revision() == afterFive);
  EXPECT_NE(value.stamp(), stamp);
}

}  // namespace
