#include "doughnuts/glazeberry.h"

namespace doughnuts {

void Glazeberry::bindFlow() {
  StartScreenTimer.onTimer = [this] { StartScreenTimer_Timer(); };
  NewGameInMenu.onClick = [this] { NewGame_Click(); };
  StartGame.onClick = [this] { NewGame_Click(); };
  GameOverWatch.onTimer = [this] { GameOverWatch_Timer(); };
  VelkoraLabelTimer.onTimer = [this] { VelkoraLabelTimer_Timer(); };
  HowToPlay.onClick = [this] { HowToPlay_Click(); };
  About.onClick = [this] { About_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Image1.onClick = [this] { Image1_Click(); };
  Exit.onClick = [this] { Exit_Click(); };
}

void Glazeberry::StartScreenTimer_Timer() {
  RegularCell = window.randomDraw(kCells) - 1;
  SprinkledCell = window.randomDraw(kCells) - 1;
  hideAll(Regular);
  hideAll(Sprinkled);
  TitleDonutRoll = window.randomDraw(3);
  if (TitleDonutRoll == 1) {
    Sprinkled[static_cast<int>(SprinkledCell)].setVisible(true);
  } else {
    Regular[static_cast<int>(RegularCell)].setVisible(true);
  }
}

// Nothing else is reset: a BadMover already running keeps its count, since enabling it and
// writing its interval do not restart it, and the step timers are left as they stand.
void Glazeberry::NewGame_Click() {
  hideAll(Bad1);
  hideAll(Good1);
  hideAll(Regular);
  hideAll(Sprinkled);
  for (forms::Timer* timer :
       {&Timer1, &GetDougnuts, &VelkoraLabelTimer, &SprinkledTimer, &RegularTimer})
    timer->setEnabled(true);
  StartScreenTimer.setEnabled(false);
  Points = 0;
  Eat.setVisible(false);
  Label1.setCaption("The game has started!");
  for (auto& label : Title) label.setVisible(false);
  StartGame.setVisible(false);
  Good1[0].setVisible(true);
  BadMover.setEnabled(true);
  GameOverWatch.setEnabled(true);
  Bad1[23].setVisible(true);
  Picture1.setEnabled(true);
  PlayerCell = 100;
  BadCell = 24;
  BadMover.setInterval(600);
}

// The board is left as it stands: the bad guy is drawn over the player it caught. With
// Timer1 off nothing opens the input lock again before the next New Game.
void Glazeberry::GameOverWatch_Timer() {
  scan(Good1, PlayerCell);
  scan(Bad1, BadCell);
  if (PlayerCell != BadCell) return;
  StartGame.setVisible(true);
  Label1.setCaption("Game Over!");
  window.beep();
  for (forms::Timer* timer : {&Timer1, &GetDougnuts, &SprinkledTimer, &RegularTimer})
    timer->setEnabled(false);
  Points = 0;
  Eat.setVisible(false);
  for (forms::Timer* timer : {&StartScreenTimer, &BadMover, &GameOverWatch})
    timer->setEnabled(false);
  Picture1.setEnabled(false);
  PlayerCell = 100;
  BadCell = 24;
}

// The label re-enters at the right edge once less than a pixel of it is left inside.
void Glazeberry::VelkoraLabelTimer_Timer() {
  VelkoraLabel.setLeft(VelkoraLabel.left() - 10);
  if (VelkoraLabel.left() < -2280) VelkoraLabel.setLeft(6480);
}

void Glazeberry::HowToPlay_Click() {
  HowToPlayFrame.setVisible(true);
  AboutFrame.setVisible(false);
}

void Glazeberry::About_Click() {
  AboutFrame.setVisible(true);
  HowToPlayFrame.setVisible(false);
}

void Glazeberry::Command1_Click() {
  HowToPlayFrame.setVisible(false);
}

void Glazeberry::Command2_Click() {
  AboutFrame.setVisible(false);
}

void Glazeberry::Image1_Click() {
  for (auto& label : Title) label.setVisible(true);
}

void Glazeberry::Exit_Click() {
  window.end();
}

}  // namespace doughnuts
