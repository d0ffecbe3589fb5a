/*
 * Plays out the turns of a fight. A player's action takes effect at once through playerAction,
 * which hides the buttons and starts two timers: attacks clears the player's picture, and badmove
 * makes the opponent's move. That move starts oattacks, which clears the opponent's picture and
 * gives the buttons back. Alongside this, healthmeter_Timer watches both healths for the end of
 * the fight, and Timer2_Timer turns points into super attacks.
 */
#include "fighting/brawlmark.h"

namespace fighting {

namespace {

// A punch misses on a roll up to the defender's dodging, out of dodging + fighting + 1; a kick
// on a roll up to dodging + 2, out of dodging + fighting + 2, but hits harder.
constexpr Brawlmark::Blow punch{1, 0, 3, 0.5};
// With dodging 4 against fighting 6, a punch misses on 1 to 4 out of 11 and deals 0.75 to 1.25; a
// kick misses on 1 to 6 out of 12 and deals 1.75 to 2.5. At fighting 0 a punch can still land, but
// a kick cannot.
constexpr Brawlmark::Blow kick{2, 2, 4, 1.5};

}  // namespace

void Brawlmark::bindFight() {
  Command6.onClick = [this] { Command6_Click(); };
  Command7.onClick = [this] { Command7_Click(); };
  Command8.onClick = [this] { Command8_Click(); };
  Command9.onClick = [this] { Command9_Click(); };
  supera.onClick = [this] { supera_Click(); };
  attacks.onTimer = [this] { attacks_Timer(); };
  badmove.onTimer = [this] { badmove_Timer(); };
  oattacks.onTimer = [this] { oattacks_Timer(); };
  healthmeter.onTimer = [this] { healthmeter_Timer(); };
  Timer2.onTimer = [this] { Timer2_Timer(); };
}

void Brawlmark::showActionButtons(bool shown) {
  for (auto* button : actionButtons) button->setVisible(shown);
}

// The resting picture is hidden before ownSteps shows the action's own. Hiding the buttons
// prevents a second action until oattacks_Timer brings them back.
void Brawlmark::playerAction(const std::function<void()>& ownSteps) {
  supera.setVisible(false);
  normy.setVisible(false);
  ownSteps();
  attacks.setEnabled(true);
  badmove.setEnabled(true);
  showActionButtons(false);
  ending.setCaption("");
}

void Brawlmark::playerBlow(const Blow& blow, forms::Control& miss, forms::Control& hit,
                           int points) {
  AttackRange = OppDodging + Fighting + blow.rangeExtra;
  AttackRoll = window.randomDraw(static_cast<int>(AttackRange));
  // A miss earns no points but still uses up the turn, since playerAction starts the timers
  // afterwards.
  if (AttackRoll <= OppDodging + blow.missExtra) {
    miss.setVisible(true);
    return;
  }
  hit.setVisible(true);
  DamageRoll = window.randomDraw(blow.damageSides);
  OppHealth -= blow.damageBase + 0.25 * DamageRoll;
  Score += points;
  SuperPoints += points;
}

void Brawlmark::Command6_Click() {
  playerAction([this] { playerBlow(punch, youpunchmiss, youpunchhit, 5); });
}

void Brawlmark::Command7_Click() {
  playerAction([this] { playerBlow(kick, youkickmiss, youkickhit, 12); });
}

void Brawlmark::Command8_Click() {
  playerAction([this] {
    youinsult.setVisible(true);
    OppHealth -= 0.25;
    Score += 1;
    SuperPoints += 1;
  });
}

void Brawlmark::Command9_Click() {
  playerAction([this] {
    yourest.setVisible(true);
    RestRoll = window.randomDraw(4);
    // Heals 0.5 to 1.25, with no cap at the starting 10.
    Health += 0.25 + 0.25 * RestRoll;
  });
}

void Brawlmark::supera_Click() {
  // Checked outside playerAction, so a refused click costs no turn and the buttons stay.
  if (SuperAttacks == 0) {
    window.beep();
    ending.setCaption("You have no Super Attacks!");
    return;
  }
  playerAction([this] {
    SuperAttacks -= 1;
    superattack.setVisible(true);
    // A fixed 3 damage without a hit roll; it adds nothing to Score or SuperPoints.
    OppHealth -= 3;
  });
}

void Brawlmark::attacks_Timer() {
  normy.setVisible(true);
  for (auto* picture :
       {&youpunchhit, &youpunchmiss, &youkickhit, &youkickmiss, &youinsult, &superattack, &yourest})
    picture->setVisible(false);
  attacks.setEnabled(false);
}

// Mirrors playerBlow with the sides swapped, but keeps no score.
void Brawlmark::opponentBlow(const Blow& blow, forms::Control& miss, forms::Control& hit) {
  OppAttackRange = Dodging + OppFighting + blow.rangeExtra;
  OppAttackRoll = window.randomDraw(static_cast<int>(OppAttackRange));
  if (OppAttackRoll <= Dodging + blow.missExtra) {
    miss.setVisible(true);
    return;
  }
  hit.setVisible(true);
  DamageRoll = window.randomDraw(blow.damageSides);
  Health -= blow.damageBase + 0.25 * DamageRoll;
}

void Brawlmark::opponentRest() {
  badrest.setVisible(true);
  RestRoll = window.randomDraw(4);
  OppHealth += 0.25 + 0.25 * RestRoll;
}

void Brawlmark::badmove_Timer() {
  normy.setVisible(false);
  bool rested = false;
  // On hard, an opponent with less health than the player first has one chance in three to rest.
  // Otherwise it takes the ordinary draw, which can also choose rest, making 8 in 15 overall.
  if (HardRest > 0 && OppHealth < Health) {
    HardRestRoll = window.randomDraw(3);
    if (HardRestRoll < 2) {
      opponentRest();
      rested = true;
    }
  }
  if (!rested) {
    // Out of ten, 1 to 3 is a punch, 4 to 6 a kick, 7 to 9 a rest and 10 an insult.
    OppMoveRoll = window.randomDraw(10);
    if (OppMoveRoll <= 3)
      opponentBlow(punch, badpunchmiss, badpunchhit);
    else if (OppMoveRoll <= 6)
      opponentBlow(kick, badkickmiss, badkickhit);
    else if (OppMoveRoll <= 9)
      opponentRest();
    else {
      badinsult.setVisible(true);
      Health -= 0.25;
    }
  }
  oattacks.setEnabled(true);
  badmove.setEnabled(false);
}

void Brawlmark::oattacks_Timer() {
  normy.setVisible(true);
  for (auto* picture :
       {&badpunchhit, &badpunchmiss, &badkickhit, &badkickmiss, &badinsult, &badrest})
    picture->setVisible(false);
  supera.setVisible(true);
  showActionButtons(true);
  oattacks.setEnabled(false);
}

void Brawlmark::healthmeter_Timer() {
  healthbox.setText(Health);
  ohealthbox.setText(OppHealth);
  // This stays true on later ticks until Health is reset, so buttons that a pending oattacks_Timer
  // shows are hidden again.
  if (Health <= 0) {
    lose.setVisible(true);
    supera.setVisible(false);
    showActionButtons(false);
    ending.setCaption("You Lose!");
    for (auto* picture :
         {&youpunchhit, &youpunchmiss, &youkickhit, &youkickmiss, &youinsult, &yourest})
      picture->setVisible(false);
  }
  if (OppHealth <= 0) {
    win.setVisible(true);
    nextt.setVisible(true);
    supera.setVisible(false);
    showActionButtons(false);
    // Stopping the timers keeps a beaten opponent from moving and the buttons from returning.
    badmove.setEnabled(false);
    attacks.setEnabled(false);
    oattacks.setEnabled(false);
    for (auto* picture : {&superattack, &youpunchhit, &youpunchmiss, &youkickhit, &youkickmiss,
                          &youinsult, &yourest})
      picture->setVisible(false);
    ending.setCaption("You win!");
  }
  cheaton.setVisible(sf.checked() || sd.checked());
}

// Converts at most one hundred per call and keeps the remainder: 95 points plus a kick's 12 give
// one super attack and leave 7.
void Brawlmark::convertSuperPoints() {
  if (SuperPoints >= 100) {
    SuperAttacks += 1;
    SuperPoints -= 100;
  }
}

void Brawlmark::Timer2_Timer() {
  convertSuperPoints();
  Label17.setCaption(SuperAttacks);
  Label7.setCaption(Level);
  Label9.setCaption(Score);
  Label11.setCaption(Fighting);
  Label13.setCaption(Dodging);
  oo2.setCaption(OppFighting);
  oo4.setCaption(OppDodging);
  if (HideOpponentStats == 0)
    for (auto* label : opponentStats) label->setVisible(true);
  if (HideOpponentStats == 1)
    for (auto* label : opponentStats) label->setVisible(false);
  convertSuperPoints();
}

}  // namespace fighting
