/*
 * Starts a round, moves the man and ends the round when he is crushed. His place is stored only as
 * the one visible guy picture, which the key handler moves and DeadTimer compares with the anvil
 * pictures. GameRunning lets the keys through, and Crushed makes DeadTimer stop the spawners and
 * itself.
 */
#include "anvils/dropwatch.h"
#include "forms/key_codes.h"

namespace anvils {

void Dropwatch::bindPlayer() {
  NewGame.onClick = [this] { StartGame_Click(); };
  StartGameButton.onClick = [this] { StartGame_Click(); };
  window.onKeyDown = [this](int code) { Form_KeyDown(code); };
  DeadTimer.onTimer = [this] { DeadTimer_Timer(); };
  AlwaysTimer.onTimer = [this] { AlwaysTimer_Timer(); };
}

void Dropwatch::StartGame_Click() {
  GameOverImage.setVisible(false);
  // Play only shortens these intervals, so each new round has to set them back to the starting
  // pace.
  for (Lane& lane : lanes) lane.timer.setInterval(100);
  RandomAnvilsTimer.setInterval(1250);
  RandomAnvilsTimer2.setInterval(1250);
  Score = 0;
  GameRunning = 1;
  DeadTimer.setEnabled(true);
  StartGameButton.setVisible(false);
  Crushed = 0;
  for (Lane& lane : lanes) lane.fallStep = 0;
  // The second spawner runs only from 5 points on; the first tick of DeadTimer stops it again.
  RandomAnvilsTimer.setEnabled(true);
  RandomAnvilsTimer2.setEnabled(true);
  for (int lane = 0; lane < 5; ++lane) lanes[lane].guy.setVisible(lane == 2);
  // The fall timers keep running: an anvil in mid-fall starts again from step 1.
  for (Lane& lane : lanes)
    for (forms::Control* picture : lane.steps) picture->setVisible(false);
}

// An anvil at steps 6 to 9 blocks the way into its lane; at steps 1 to 5 the man may still step
// under it.
bool Dropwatch::barsEntry(const Lane& lane) {
  for (int step = 6; step <= 9; ++step)
    if (lane.steps[step - 1]->visible()) return true;
  return false;
}

void Dropwatch::Form_KeyDown(int code) {
  if (GameRunning != 1) return;
  if (code != forms::keys::kLeft && code != forms::keys::kRight) return;
  const int offset = code == forms::keys::kLeft ? -1 : 1;
  for (int from = 0; from < 5; ++from) {
    if (!lanes[from].guy.visible()) continue;
    const int to = from + offset;
    if (to < 0 || to > 4 || barsEntry(lanes[to])) return;
    lanes[from].guy.setVisible(false);
    lanes[to].guy.setVisible(true);
    // Leaving after the first man found matters: on a move to the right the loop would otherwise
    // meet him again in the next lane and carry him on to the edge.
    return;
  }
}

void Dropwatch::DeadTimer_Timer() {
  Label1.setCaption(Score);
  for (Lane& lane : lanes) {
    if (lane.guy.visible() && lane.steps[5]->visible()) {
      GameRunning = 0;
      // With its timer off, the crushing anvil stays in view at step 6.
      lane.timer.setEnabled(false);
      Crushed = 1;
      window.beep();
      GameOverImage.setVisible(true);
    }
  }
  if (Crushed == 1) {
    RandomAnvilsTimer.setEnabled(false);
    RandomAnvilsTimer2.setEnabled(false);
    StartGameButton.setVisible(true);
    DeadTimer.setEnabled(false);
  }
  // Decided afresh on each tick: at 4 points the second spawner is off, at 5 it is on, and after a
  // crush it stays off whatever the score.
  RandomAnvilsTimer2.setEnabled(GameRunning == 1 && Crushed == 0 && Score >= 5);
}

void Dropwatch::AlwaysTimer_Timer() {
  if (Score > BestScore) BestScore = Score.number();
  HighScore.setCaption("This session's high score is: ", BestScore);
}

}  // namespace anvils
