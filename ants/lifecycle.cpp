/*
 * Carries the game from its titles through a round to its end. Loading sets the starting stocks,
 * and the title timers then clear the titles and bring up the menus. New Game starts the spawn and
 * can timers; the game-over poll watches for an arrival picture shown by a lane and shuts the
 * round down. The score line has its own timer, so other code only needs to change AntsKilled.
 */
#include "ants/swarmstop.h"

namespace ants {

void Swarmstop::bindLifecycle() {
  window.onLoad = [this] { Form_Load(); };
  Title1Timer.onTimer = [this] { Title1Timer_Timer(); };
  Title3Timer.onTimer = [this] { Title3Timer_Timer(); };
  NewGame.onClick = [this] { NewGame_Click(); };
  GameOver.onTimer = [this] { GameOver_Timer(); };
  ScoreTimer.onTimer = [this] { ScoreTimer_Timer(); };
  HowToPlay.onClick = [this] { HowToPlay_Click(); };
  Exit.onClick = [this] { Exit_Click(); };
}

// SelectedSpray and the two marker pictures have to change together; Image2_Click does the same
// for the super spray with the value 2.
void Swarmstop::selectRegular() {
  SelectedSpray = 1;
  SelectedSprayRegular.setVisible(true);
  SelectedSpraySuper.setVisible(false);
}

// The black step pictures are shown in the stored layout; this is what first hides them.
void Swarmstop::resetStocksAndLanes() {
  RegularSprays = 25;
  SuperSprays = 10;
  MoreCansTicks = 0;
  AntsKilled = 0;
  // A red ant hit once in the last round would otherwise leave its count behind, and the next one
  // would die from a single regular spray.
  for (forms::Value* hits : {&LeftAntRHits, &UpAntRHits, &RightAntRHits, &DownAntRHits}) *hits = 0;
  for (Lane& lane : lanes) {
    for (forms::Control* picture : lane.steps) picture->setVisible(false);
    // The lane timer counts up before it shows a picture, so 0 makes its next tick show the first
    // step.
    lane.step = 0;
  }
}

void Swarmstop::Form_Load() {
  DifficultyLevel = 1;
  selectRegular();
  resetStocksAndLanes();
}

void Swarmstop::Title1Timer_Timer() {
  Title1.setVisible(false);
}

void Swarmstop::Title3Timer_Timer() {
  Title3.setVisible(false);
  File.setVisible(true);
  Diff.setVisible(true);
  Help.setVisible(true);
}

// The lane timers are left running: a lane's ant starts again from its first step.
void Swarmstop::NewGame_Click() {
  Picture1.setEnabled(true);
  // Difficulty_Timer keeps shortening this interval, so a new round has to set it back.
  AntTimer.setInterval(1500);
  Info.setCaption("The game has started...");
  Diff.setEnabled(false);
  AntTimer.setEnabled(true);
  MoreCansTimer.setEnabled(true);
  // A picture left visible here would make the next poll end the new round at once.
  for (Lane& lane : lanes) lane.arrival.setVisible(false);
  selectRegular();
  resetStocksAndLanes();
}

// The arrival picture stays shown as the game-over picture, so this repeats on every tick
// until New Game hides it.
void Swarmstop::GameOver_Timer() {
  bool arrived = false;
  for (const Lane& lane : lanes) arrived = arrived || lane.arrival.visible();
  if (!arrived) return;
  Picture1.setEnabled(false);
  Info.setCaption("The ants have gotten into your picnic!  Game Over!");
  Diff.setEnabled(true);
  for (Lane& lane : lanes) lane.timer.setEnabled(false);
  AntTimer.setEnabled(false);
  MoreCansTimer.setEnabled(false);
  for (Lane& lane : lanes) lane.step = 0;
  for (Lane& lane : lanes)
    for (forms::Control* picture : lane.steps) picture->setVisible(false);
  for (forms::Control* can : regularCans) can->setVisible(false);
  for (forms::Control* can : superCans) can->setVisible(false);
}

void Swarmstop::ScoreTimer_Timer() {
  ScoreLabel.setCaption("You have killed ", AntsKilled, " ants!");
}

void Swarmstop::HowToPlay_Click() {
  Info.setCaption(
      "Kill the ants with bug spray before they can reach the picnic.  To kill Red Fire Ants, "
      "you must spray them twice with regular spray or once with super spray.");
}

void Swarmstop::Exit_Click() {
  window.end();
}

}  // namespace ants
