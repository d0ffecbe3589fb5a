/*
 * Runs the calls and judges the answers. Timer1 shows a direction and starts Countdown; the right
 * key stops the clock, and XNEWtimer then pays for the step and asks Timer1 for the next call. A
 * wrong key or a tick of Countdown adds a mistake and costs Skill. Ender watches Mistakes and
 * GameWon and shuts the timers down when the game is over.
 */
#include "dance/stepcaller.h"

namespace dance {

void Stepcaller::bindChallenge() {
  Command1.onClick = [this] { Command1_Click(); };
  Timer1.onTimer = [this] { Timer1_Timer(); };
  for (const Direction& direction : directions)
    direction.box->onKeyDown = [this, &direction](int code) { Picture_KeyDown(direction, code); };
  XNEWtimer.onTimer = [this] { XNEWtimer_Timer(); };
  Countdown.onTimer = [this] { Countdown_Timer(); };
  CountdownAlarm.onTimer = [this] { CountdownAlarm_Timer(); };
  SpecialTimer.onTimer = [this] { SpecialTimer_Timer(); };
  Ender.onTimer = [this] { Ender_Timer(); };
  PointsTimer.onTimer = [this] { PointsTimer_Timer(); };
}

void Stepcaller::greenLit() {
  GreenLight.setVisible(true);
  RedLight.setVisible(false);
}

void Stepcaller::hidePromptBoxes() {
  for (const Direction& direction : directions) direction.box->setVisible(false);
}

void Stepcaller::enableGameMenus(bool enabled) {
  Mode.setEnabled(enabled);
  Codes.setEnabled(enabled);
  CharacterSelection.setEnabled(enabled);
}

void Stepcaller::Command1_Click() {
  enableGameMenus(false);
  Countdown.setInterval(1000);
  // Timer1 starts both clocks together, so at these settings the red light comes on halfway to a
  // missed beat.
  CountdownAlarm.setInterval(500);
  Timer1.setEnabled(true);
  Command1.setVisible(false);
  Label2[0].setVisible(true);
  Label2[1].setVisible(true);
  Ender.setEnabled(true);
  // Both clocks wait for the first call, so no beat can be missed before there is one.
  Countdown.setEnabled(false);
  CountdownAlarm.setEnabled(false);
  greenLit();
  hidePromptBoxes();
  GameWon = 0;
  Points = 0;
  Skill = 0;
  Level = 1;
  SpecialStep = 0;
  Mistakes = 0;
  SpecialTimer.setEnabled(true);
}

void Stepcaller::Timer1_Timer() {
  normalReset();
  XNEWtimer.setEnabled(false);
  CountdownAlarm.setEnabled(true);
  // Each call is a single tick; XNEWtimer or SpecialTimer switches this timer on again for the
  // next.
  Timer1.setEnabled(false);
  Countdown.setEnabled(true);
  // Level 1 calls Left and Right only, level 2 adds Up, level 3 Down.
  static const int level1[] = {0, 2};
  CallDraw = window.randomDraw(static_cast<int>(Level) + 1);
  const int draw = static_cast<int>(CallDraw);
  // The directions stand in the order Left, Up, Right, Down. On level 1 a draw of 2 goes through
  // the table to index 2, Right; on level 2 the same draw gives index 1, Up.
  const Direction& call = directions[Level == 1 ? level1[draw - 1] : draw - 1];
  call.box->setVisible(true);
  Label1.setCaption(call.word);
}

void Stepcaller::Picture_KeyDown(const Direction& direction, int code) {
  for (Dancer& dancer : dancers) dancer[Normal]->setVisible(false);
  if (code == direction.key) {
    showPose(direction.pose);
    direction.box->setVisible(false);
    // The clocks stop at once, so the wait for XNEWtimer cannot count as a missed beat.
    Countdown.setEnabled(false);
    CountdownAlarm.setEnabled(false);
    greenLit();
    XNEWtimer.setEnabled(true);
  } else {
    // The box and the clocks are left as they are, so the call can still be answered. Mistakes is
    // raised before it is charged: the third mistake on level 2 costs 3 + 2 = 5 Skill.
    Mistakes += 1;
    Info.setCaption("Wrong move!");
    Skill -= Mistakes + Level;
    mistakePose();
  }
}

void Stepcaller::XNEWtimer_Timer() {
  // The step is paid here and not at the key press, so pressing the right key again before this
  // tick does not pay twice.
  Skill += Level;
  Points += 1;
  Info.setCaption(" ");
  Timer1.setEnabled(true);
  XNEWtimer.setEnabled(false);
}

void Stepcaller::Countdown_Timer() {
  // Nothing here stops the timer, so an unanswered call is charged again each interval, and more
  // each time: from no mistakes on level 1 it costs 2, then 3, then 4.
  Mistakes += 1;
  Skill -= Mistakes + Level;
  Info.setCaption("You missed a beat!");
  mistakePose();
}

void Stepcaller::CountdownAlarm_Timer() {
  GreenLight.setVisible(false);
  RedLight.setVisible(true);
}

void Stepcaller::SpecialTimer_Timer() {
  SpecialStep += 1;
  if (SpecialStep == 1) {
    LouieSP1.setVisible(true);
    LouieSP2.setVisible(false);
  } else if (SpecialStep == 2) {
    LouieSP1.setVisible(false);
    LouieSP2.setVisible(true);
  } else if (SpecialStep == 3) {
    LouieSP1.setVisible(true);
    LouieSP2.setVisible(false);
    // The last step of the special drops the call under way without a penalty and has Timer1 make
    // a new one.
    Countdown.setEnabled(false);
    CountdownAlarm.setEnabled(false);
    greenLit();
    Timer1.setEnabled(true);
    SpecialStep = 0;
    SpecialTimer.setEnabled(false);
  }
}

void Stepcaller::Ender_Timer() {
  // The tenth mistake ends the game, as does GameWon.
  if (!(Mistakes > 9 || GameWon == 1)) return;
  enableGameMenus(true);
  strikePose(Normal);
  hidePromptBoxes();
  Timer1.setEnabled(false);
  Countdown.setEnabled(false);
  CountdownAlarm.setEnabled(false);
  Ender.setEnabled(false);
  Command1.setVisible(true);
  Ready.setVisible(false);
  SpecialTimer.setEnabled(false);
  // A pending tick would switch Timer1 on again and restart the calls after the end.
  XNEWtimer.setEnabled(false);
  Label1.setCaption("Game Over!");
}

void Stepcaller::PointsTimer_Timer() {
  Label2[0].setCaption("Points: ", Points, "  Level: ", Level, "  Skill: ", Skill);
  Label2[1].setCaption("Mistakes: ", Mistakes);
}

}  // namespace dance
