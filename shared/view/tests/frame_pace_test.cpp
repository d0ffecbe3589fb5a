// The live view's frames in real time: a label that a 25 ms timer moves shows each step,
// also while a longer timer ticks just after the frames, and a window whose timers change
// nothing draws nothing and runs none of their ticks. Runs on Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <algorithm>

#include "live_game.h"
#include "view/form_view.h"

namespace {

// A label stepped right every 25 ms for 1.5 s; a 101 ms timer that blinks another label, one
// millisecond after every fourth step at first, until the steps end; a 1 ms poll that writes
// what is already there.
class Mover : public forms::Game {
 public:
  explicit Mover(forms::Window& w) : seen(w.field("Seen")) {
    forms::Control& moving = w.control("Moving");
    forms::Control& blink = w.control("Blink");
    forms::Timer& step = w.timer("Step");
    forms::Timer& slow = w.timer("Slow");
    step.onTimer = [&moving, &step, &slow] {
      moving.setLeft(moving.left() + 15);
      if (moving.left() < 60 * 15) return;
      step.setEnabled(false);
      slow.setEnabled(false);
    };
    w.timer("Slow").onTimer = [&blink] { blink.setVisible(!blink.visible()); };
    w.timer("Poll").onTimer = [this, &moving] {
      ++polls;
      seen = 1;
      moving.setTop(0);
    };
  }
  forms::Value& seen;
  int polls = 0;
};

const char* kLayout = R"({
  "form": {"name": "Form1", "caption": "Pace", "width": 1800, "height": 600},
  "timers": [{"name": "Step", "interval": 25, "enabled": true},
             {"name": "Slow", "interval": 101, "enabled": true},
             {"name": "Poll", "interval": 1, "enabled": true}],
  "controls": [
    {"name": "Moving", "kind": "Label", "left": 0, "top": 0, "width": 150, "height": 150,
     "backColor": "&H000000FF&"},
    {"name": "Blink", "kind": "Label", "left": 0, "top": 300, "width": 150, "height": 150,
     "backColor": "&H00FF0000&"}]})";

// Notes when the window or any widget in it paints; paints within 3 ms are one frame.
class FrameLog : public QObject {
 public:
  explicit FrameLog(QWidget& window) {
    clock_.start();
    window.installEventFilter(this);
    for (QWidget* child : window.findChildren<QWidget*>()) child->installEventFilter(this);
  }
  std::vector<qint64> frames;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      const qint64 now = clock_.elapsed();
      if (frames.empty() || now - frames.back() > 3) frames.push_back(now);
    }
    return false;
  }

 private:
  QElapsedTimer clock_;
};

struct FramePace : LiveGameTest<Mover> {
  FramePace() : LiveGameTest(kLayout) {}
};

TEST_F(FramePace, EachStepOfA25MsTimerShowsInItsOwnFrameThenTheStillWindowSleeps) {
  FrameLog log(*window);
  const forms::Control& moving = session.window().control("Moving");
  ASSERT_TRUE(QTest::qWaitFor([&] { return moving.left() >= 60 * 15; }, 5000));
  std::vector<qint64> intervals;
  for (std::size_t k = 1; k < log.frames.size(); ++k)
    intervals.push_back(log.frames[k] - log.frames[k - 1]);
  ASSERT_GE(intervals.size(), 10u);
  EXPECT_GE(intervals.size(), 50u) << "frames of 60 steps";
  std::vector<qint64> sorted = intervals;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_LE(sorted[sorted.size() / 2], 27) << "median frame interval";
  EXPECT_LE(std::count_if(intervals.begin(), intervals.end(), [](qint64 ms) { return ms > 60; }), 1)
      << "frames more than 60 ms apart";

  // Then only a poll that changes nothing is left.
  QTest::qWait(150);
  const std::size_t frames = log.frames.size();
  const int polls = game->polls;
  QTest::qWait(500);
  EXPECT_EQ(log.frames.size(), frames) << "frames of a window that does not change";
  EXPECT_LE(game->polls - polls, 5) << "ticks run in a window that does not change";
}

}  // namespace
