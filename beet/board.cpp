/*
 * Runs a round from start to miss. Timer1 moves the beet about while no round is on; Start_Click
 * stops it and starts Timer4, whose single tick arms the clicks and starts Timer2. Timer2 then
 * moves the beet and ends the round when a beet went unclicked, handing back to Timer1. Timer5
 * deals out the bonus pictures, while Timer3 and Timer6 turn Points into text and praise.
 */
#include "beet/whomper.h"

namespace beet {

void Whomper::bindBoard() {
  window.onLoad = [this] { Form_Load(); };
  Timer1.onTimer = [this] { Timer1_Timer(); };
  Command1.onClick = [this] { Start_Click(); };
  Start2.onClick = [this] { Start_Click(); };
  Timer4.onTimer = [this] { Timer4_Timer(); };
  Timer2.onTimer = [this] { Timer2_Timer(); };
  for (int cell = 1; cell <= 9; ++cell)
    cells[cell - 1]->onClick = [this, cell] { Picture_Click(cell); };
  Picture11.onClick = [this] { Bonus_Click(Picture11); };
  Picture12.onClick = [this] { Bonus_Click(Picture12); };
  Timer5.onTimer = [this] { Timer5_Timer(); };
  Timer3.onTimer = [this] { Timer3_Timer(); };
  Timer6.onTimer = [this] { Timer6_Timer(); };
  Label5.onClick = [this] { Label5_Click(); };
  Timer7.onTimer = [this] { Timer7_Timer(); };
}

void Whomper::Form_Load() {
  Points = 0;
  GameArmed = 0;
  // Lets the first move of Timer2 after loading pass without a click.
  HitSinceMove = 1;
}

void Whomper::showCell() {
  window.reseedRandom();
  BeetCell = window.randomDraw(9);
  // Hiding all nine before showing one keeps a single beet on the board. The same cell can be
  // drawn twice running, and then the beet stays put.
  for (auto* cell : cells) cell->setVisible(false);
  cells[BeetCell.zeroBasedIndex()]->setVisible(true);
}

void Whomper::Timer1_Timer() {
  showCell();
}

void Whomper::Start_Click() {
  Label4.setVisible(true);
  Points = 0;
  Timer5.setEnabled(true);
  // From here the beet stays in its last cell until the first tick of Timer2.
  Timer1.setEnabled(false);
  Timer4.setEnabled(true);
  Label1.setVisible(true);
  Text1.setVisible(true);
  Label2.setVisible(false);
  Label5.setCaption("");
}

void Whomper::Timer4_Timer() {
  GameArmed = 1;
  Timer2.setEnabled(true);
  Timer4.setEnabled(false);
}

void Whomper::Timer2_Timer() {
  showCell();
  // The beet has already moved, but the flag still tells whether it was clicked in the cell it
  // just left. A miss puts the screen back to its state between rounds.
  if (HitSinceMove == 0) {
    Timer2.setEnabled(false);
    for (auto* cell : cells) cell->setVisible(false);
    for (int i = 0; i < 3; ++i) window.beep();
    Label2.setVisible(true);
    Timer1.setEnabled(true);
    Timer5.setEnabled(false);
    Label3.setVisible(false);
    Picture11.setVisible(false);
    Picture12.setVisible(false);
    Label4.setVisible(false);
    CheatOn = 0;
    Label5.setCaption("");
  }
  // Cleared after the test, so that the new cell needs a click of its own.
  HitSinceMove = 0;
}

void Whomper::Picture_Click(int cell) {
  if (GameArmed == 0 || !cells[cell - 1]->visible()) return;
  window.beep();
  Points += 1;
  HitSinceMove = 1;
}

void Whomper::Bonus_Click(forms::Control& picture) {
  if (GameArmed == 0 || !picture.visible()) return;
  window.beep();
  window.beep();
  Points += 5;
  // Picked up by the next tick of Timer5, which shows Label3 for one interval.
  BonusHit = 1;
}

void Whomper::Timer5_Timer() {
  Label3.setVisible(false);
  if (BonusHit == 1) Label3.setVisible(true);
  BonusHit = 0;
  window.reseedRandom();
  // Only two of the 25 draws bring a picture, 11 and 12, so the two bonuses never show together.
  BonusDraw = window.randomDraw(25);
  Picture11.setVisible(false);
  Picture12.setVisible(false);
  if (BonusDraw == 11) Picture11.setVisible(true);
  if (BonusDraw == 12) Picture12.setVisible(true);
}

void Whomper::Timer3_Timer() {
  Text1.setText(Points);
}

void Whomper::Timer6_Timer() {
  // Each threshold passed overwrites the one before, so the highest one passed wins.
  static const struct {
    int above;
    const char* praise;
  } lines[] = {{24, "Excellent!"},  {29, ""},  {49, "Amazing!"},     {54, ""},
               {74, "Wow!"},        {79, ""},  {99, "Incredible!"},  {104, ""},
               {124, "Excellent!"}, {129, ""}, {149, "Amazing!"},    {154, ""},
               {174, "Wow!"},       {179, ""}, {199, "Stupendous!"}, {204, ""},
               {224, "Excellent!"}, {229, ""}, {249, "Amazing!"},    {254, ""},
               {274, "Wow!"},       {279, ""}, {299, "Whomper!"}};
  // With 52 points the lines for 24, 29 and 49 are passed and "Amazing!" stands; with 55 the blank
  // line for 54 is passed too and clears it. Each praise but the last so lasts for five points.
  for (const auto& line : lines)
    if (Points > line.above) Label4.setCaption(line.praise);
}

void Whomper::Label5_Click() {
  for (int i = 0; i < 5; ++i) window.beep();
  if (CheatOn == 1) {
    CheatOn = 0;
    Label5.setCaption("");
  } else {
    CheatOn = 1;
  }
}

void Whomper::Timer7_Timer() {
  // While CheatOn is 1, each tick adds a point and switches the caption between "Cheat" and blank.
  if (CheatOn != 1) return;
  if (CheatBlink == 0) {
    Label5.setCaption("Cheat");
    CheatBlink = 1;
  } else {
    Label5.setCaption("");
    CheatBlink = 0;
  }
  Points += 1;
}

}  // namespace beet
