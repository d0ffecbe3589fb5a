/*
 * Starts the anvils, drops them and speeds them up. A spawner's tick may switch on one lane's
 * timer; that timer then moves the lane's anvil down a step per tick until it has passed.
 */
#include "anvils/dropwatch.h"

namespace anvils {

void Dropwatch::bindLanes() {
  for (Lane& lane : lanes) lane.timer.onTimer = [this, &lane] { FallTimer_Timer(lane); };
  for (Spawner& spawner : spawners)
    spawner.timer.onTimer = [this, &spawner] { RandomAnvilsTimer_Timer(spawner); };
}

void Dropwatch::FallTimer_Timer(Lane& lane) {
  for (forms::Control* picture : lane.steps) picture->setVisible(false);
  lane.fallStep += 1;
  if (lane.fallStep >= 1 && lane.fallStep <= 9)
    lane.steps[lane.fallStep.zeroBasedIndex()]->setVisible(true);
  // Step 10 has no picture: the anvil has passed and scores, and the counter returns to 0 so that
  // the next fall begins at step 1.
  if (lane.fallStep == 10) {
    lane.fallStep = 0;
    Score += 1;
    lane.timer.setEnabled(false);
  }
}

void Dropwatch::RandomAnvilsTimer_Timer(Spawner& spawner) {
  spawner.timer.setInterval(spawner.timer.interval() - window.randomDraw(2));
  if (spawner.timer.interval() < 100) spawner.timer.setInterval(100);
  // Switching on a lane that is already falling leaves its anvil where it is.
  spawner.spawnLane = window.randomDraw(6);
  // A draw of 6 starts no lane on this tick.
  if (spawner.spawnLane <= 5) lanes[spawner.spawnLane.zeroBasedIndex()].timer.setEnabled(true);
  spawner.speedUpLane = window.randomDraw(15);
  // Five of the fifteen draws name a lane, so about one tick in three shortens a fall interval.
  if (spawner.speedUpLane <= 5) {
    forms::Timer& fall = lanes[spawner.speedUpLane.zeroBasedIndex()].timer;
    fall.setInterval(fall.interval() - 1);
  }
  for (Lane& lane : lanes)
    if (lane.timer.interval() < 50) lane.timer.setInterval(50);
}

}  // namespace anvils
