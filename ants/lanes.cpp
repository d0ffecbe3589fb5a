#include "ants/swarmstop.h"

namespace ants {

void Swarmstop::bindLanes() {
  for (Lane& lane : lanes) lane.timer.onTimer = [this, &lane] { LaneTimer_Timer(lane); };
  AntTimer.onTimer = [this] { AntTimer_Timer(); };
  Difficulty.onTimer = [this] { Difficulty_Timer(); };
  Easy.onClick = [this] { Level_Click(Easy, 1); };
  Medium.onClick = [this] { Level_Click(Medium, 2); };
  Hard.onClick = [this] { Level_Click(Hard, 3); };
}

// The timer does not stop itself at the arrival: the game-over poll stops every lane.
void Swarmstop::LaneTimer_Timer(Lane& lane) {
  lane.step += 1;
  for (forms::Control* picture : lane.steps) picture->setVisible(false);
  const int step = static_cast<int>(lane.step);
  const int lastStep = static_cast<int>(lane.steps.size());
  if (step >= 1 && step <= lastStep)
    lane.steps[step - 1]->setVisible(true);
  else if (step == lastStep + 1)
    lane.arrival.setVisible(true);
}

// Three black ants to one red one. Turning on the timer of a lane that already walks
// neither restarts it nor starts a second ant: that spawn is lost.
void Swarmstop::AntTimer_Timer() {
  static constexpr int laneOfDraw[16] = {0, 1, 2, 3, 0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3};
  SpawnDraw = window.randomDraw(16);
  lanes[laneOfDraw[SpawnDraw.zeroBasedIndex()]].timer.setEnabled(true);
}

void Swarmstop::Difficulty_Timer() {
  static constexpr int cutOfLevel[4] = {0, 3, 7, 12};
  const int level = static_cast<int>(DifficultyLevel);
  if (level >= 1 && level <= 3) AntTimer.setInterval(AntTimer.interval() - cutOfLevel[level]);
  if (AntTimer.interval() < 100) AntTimer.setInterval(100);
}

void Swarmstop::Level_Click(forms::MenuItem& item, int level) {
  forms::checkOnly(item, {&Easy, &Medium, &Hard});
  DifficultyLevel = level;
}

}  // namespace ants
