#include "trash/binsweep.h"

namespace trash {

void Binsweep::bindClock() {
  window.onLoad = [this] { Form_Load(); };
  NewGame.onClick = [this] { NewGame_Click(); };
  EndCurrentGame.onClick = [this] { EndCurrentGame_Click(); };
  Normal.onClick = [this] { Normal_Click(); };
  TimeTrial.onClick = [this] { TimeTrial_Click(); };
  TimeTimer.onTimer = [this] { TimeTimer_Timer(); };
  TimeBombTimer.onTimer = [this] { TimeBombTimer_Timer(); };
  GameOver.onTimer = [this] { GameOver_Timer(); };
}

void Binsweep::Form_Load() {
  for (Lane& lane : lanes) lane.piece.setTop(kParked);
  PlayMode = 1;
  TimeLeft = 60;
  resetValues();
}

// New Game leaves the clock, the running fall timers and a trip under way alone: only the
// window's Load and the mode items set the clock.
void Binsweep::NewGame_Click() {
  EndCurrentGame.setVisible(true);
  QLabel.setCaption("");
  Picture1.setEnabled(true);
  TrashValueTimer.setEnabled(true);
  TimeTimer.setEnabled(true);
  CanSpot = 0;
  PlayModeInMenu.setEnabled(false);
  GameOver.setEnabled(true);
  hideTripFrames();
  for (Lane& lane : lanes) lane.spawn.setEnabled(true);
  Picture1.setEnabled(true);
  hideCans();
  Can[0].setVisible(true);
  for (Lane& lane : lanes) {
    lane.piece.setVisible(false);
    lane.piece.setTop(kParked);
  }
  resetValues();
}

// The values that the window's Load and New Game both give; the clock keeps its time.
void Binsweep::resetValues() {
  TrashInCan = 0;
  TrashValue = 1;
  Cents = 0;
  Dollars = 0;
  MoveDelay = 100;
  TotalRecycled = 0;
  TimeLabel.setCaption("Time: " + TimeLeft.text());
}

void Binsweep::EndCurrentGame_Click() {
  endGame("Game Over");
}

void Binsweep::Normal_Click() {
  forms::checkOnly(Normal, {&Normal, &TimeTrial});
  PlayMode = 1;
  TrashValueLabel.setVisible(true);
  TimeTrialLabel.setVisible(false);
  CashLabel.setVisible(true);
  TimeLeft = 60;
}

void Binsweep::TimeTrial_Click() {
  forms::checkOnly(TimeTrial, {&Normal, &TimeTrial});
  PlayMode = 2;
  TrashValueLabel.setVisible(false);
  TimeTrialLabel.setVisible(true);
  CashLabel.setVisible(false);
  TimeLeft = 30;
}

void Binsweep::TimeTimer_Timer() {
  TimeLeft -= 1;
  TimeLabel.setCaption("Time: ", TimeLeft);
}

void Binsweep::TimeBombTimer_Timer() {
  TimeLabel.setCaption("Time: ", TimeLeft);
}

void Binsweep::GameOver_Timer() {
  if (TimeLeft <= 0) endGame("Time Out - Game Over");
}

// The only place that stops the lanes, the clock and the price draw; a trip under way and a
// pending can step run on and unlock the input when they end.
void Binsweep::endGame(const std::string& message) {
  EndCurrentGame.setVisible(false);
  GameOver.setEnabled(false);
  QLabel.setCaption(message);
  PlayModeInMenu.setEnabled(true);
  for (Lane& lane : lanes) lane.spawn.setEnabled(false);
  TrashValueTimer.setEnabled(false);
  TimeTimer.setEnabled(false);
  Picture1.setEnabled(false);
  for (Lane& lane : lanes) lane.fall.setEnabled(false);
}

}  // namespace trash
