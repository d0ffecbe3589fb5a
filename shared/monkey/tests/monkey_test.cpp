// The monkey finds each kind of fault in a window whose one button does it on its third
// press, and cuts the run down to the shortest prefix that still fails the same way.
#include <gtest/gtest.h>

#include <functional>

#include "monkey/play.h"
#include "monkey/shrink.h"

namespace {

const char* kLayout = R"({
  "form": {"name": "Form1", "caption": "Faulty", "width": 3000, "height": 1500},
  "controls": [
    {"name": "Press", "kind": "CommandButton", "left": 300, "top": 300, "width": 900, "height": 450},
    {"name": "Other", "kind": "CommandButton", "left": 1500, "top": 300, "width": 900, "height": 450}
  ]})";

// Presses are counted per window and the fault runs on exactly the third, so all three must fall
// within one window; later presses do nothing.
class Faulty : public forms::Game {
 public:
  Faulty(forms::Window& w, const std::function<void()>& fault) {
    w.control("Press").onClick = [this, fault] {
      if (++presses_ == 3) fault();
    };
    w.control("Other").onClick = [] {};
  }

 private:
  int presses_ = 0;
};

forms::GameDefinition faulty(std::function<void()> fault) {
  return {"Faulty", kLayout, "faulty",
          [fault](forms::Window& w) { return std::make_unique<Faulty>(w, fault); }};
}

const long kStepLimitMs = 1000;

// The replay reports no lines, so the limit covers all of it rather than one step: 10 * 1000 =
// 10000 ms, which a replayed hang uses up in full.
monkey::ChildRun replayed(const std::vector<std::string>& lines,
                          const forms::GameDefinition& game) {
  return monkey::runInChild([&](monkey::Reporter&) { return monkey::replay(lines, {&game}); },
                            10 * kStepLimitMs, true);
}

// Checks the cut from both sides: the whole scenario must end as the run did, and without its last
// line it must pass. The fixed seed 7 makes the run repeatable; its 5000 events have to include
// three presses of Press in one window, or the first assertion fails.
void expectFoundAndCut(const forms::GameDefinition& game, monkey::ChildRun::End end,
                       const std::string& what) {
  const auto run = monkey::runInChild(
      [&](monkey::Reporter& out) { return monkey::play(game, 7, 5000, out); }, kStepLimitMs, true);
  ASSERT_EQ(run.end, end);
  EXPECT_EQ(run.describe().substr(0, what.size()), what);

  const monkey::Reproducer found = monkey::shortestPrefix(run, kStepLimitMs, {&game});
  ASSERT_TRUE(found.confirmed);
  EXPECT_EQ(found.lines.front(), "game Faulty");
  EXPECT_EQ(replayed(found.lines, game).describe(), run.describe());
  std::vector<std::string> shorter = found.lines;
  shorter.pop_back();
  EXPECT_EQ(replayed(shorter, game).end, monkey::ChildRun::End::Passed);
}

TEST(Monkey, FindsAnUncaughtException) {
  expectFoundAndCut(faulty([] { throw std::runtime_error("third press"); }),
                    monkey::ChildRun::End::Failed, "an uncaught exception");
}

TEST(Monkey, FindsACrash) {
  expectFoundAndCut(faulty([] {
                      // With both the pointer and its target volatile, the compiler cannot drop
                      // the null write or reason from it.
                      volatile int* volatile nowhere = nullptr;
                      *nowhere = 1;
                    }),
                    monkey::ChildRun::End::Failed,
#ifdef __SANITIZE_ADDRESS__
                    "a sanitizer report"
#else
                    "killed by signal 11"
#endif
  );
}

TEST(Monkey, FindsAHang) {
  expectFoundAndCut(faulty([] {
                      // Read afresh on each pass, so the compiler cannot assume that a loop
                      // without effects ends.
                      volatile bool forever = true;
                      while (forever) {
                      }
                    }),
                    monkey::ChildRun::End::Hung, "a hang");
}

TEST(Monkey, FindsALeakWhenTheWindowCloses) {
#ifdef __SANITIZE_ADDRESS__
  expectFoundAndCut(faulty([] {
                      [[maybe_unused]] static int* volatile lost;
                      lost = new int[4];
                      // Clearing the only pointer leaves the array unreachable, which is what a
                      // leak check looks for. The press itself succeeds, so the fault shows only
                      // once the window has closed.
                      lost = nullptr;
                    }),
                    monkey::ChildRun::End::Failed, "a leak");
#else
  GTEST_SKIP() << "the leak checker is in the sanitizer build only";
#endif
}

}  // namespace
