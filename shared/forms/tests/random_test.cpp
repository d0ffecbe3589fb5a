/*
 * Checks that draws repeat for equal seeds, stay within 1 to n and give way to scripted results.
 */
#include <gtest/gtest.h>

#include <set>

#include "forms/random.h"

namespace {

TEST(RandomDraws, SameSequenceOnEveryRun) {
  forms::Random a, b;
  for (int i = 0; i < 100; ++i) EXPECT_EQ(a.draw(1000), b.draw(1000));
}

// Pinned values: a change of generator or of the way [0, 1) is derived would change every
// game's sequence of encounters.
TEST(RandomDraws, KnownFirstValuesGuardTheGeneratorAcrossBuilds) {
  forms::Random r(42);
  std::vector<int> first;
  for (int i = 0; i < 5; ++i) first.push_back(r.draw(100));
  EXPECT_EQ(first, (std::vector<int>{9, 38, 69, 93, 100}));
}

TEST(RandomDraws, CoverTheWholeRangeAndNothingElse) {
  forms::Random r;
  std::set<int> seen;
  // The default seed is fixed, so these 2000 draws are the same on each run and the test cannot
  // fail by chance.
  for (int i = 0; i < 2000; ++i) {
    const int v = r.draw(9);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 9);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 9u);
}

TEST(RandomDraws, ReseedingFromTheSameClockRepeatsTheDraw) {
  std::uint64_t clock = 1234;
  forms::Random r;
  r.setClock([&] { return clock; });
  // Both reseeds read the same 1234, so the sequence starts over.
  r.reseedFromClock();
  const int first = r.draw(25);
  r.reseedFromClock();
  EXPECT_EQ(r.draw(25), first);
}

TEST(RandomDraws, ScriptedResultsComeFirstAndAreChecked) {
  forms::Random r;
  r.script({3, 9, 7});
  EXPECT_EQ(r.draw(5), 3);
  EXPECT_EQ(r.pendingScripted(), 2u);
  // The 9 does not fit 1..5, but it is consumed, so the next draw gets the 7, which fits as the
  // upper end of its range.
  EXPECT_THROW(r.draw(5), forms::ScriptedDrawError);
  EXPECT_EQ(r.draw(7), 7);
  EXPECT_EQ(r.pendingScripted(), 0u);
}

}  // namespace
