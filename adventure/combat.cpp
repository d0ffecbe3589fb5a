#include "adventure/saurtrek.h"

namespace adventure {

void Saurtrek::bindCombat() {
  Attack.onClick = [this] { Attack_Click(); };
  Flee.onClick = [this] { Flee_Click(); };
  EscapeSmokeUse.onClick = [this] { EscapeSmokeUse_Click(); };
  Bottle.onClick = [this] { Bottle_Click(); };
  DinosaurTimer.onTimer = [this] { DinosaurTimer_Timer(); };
  DeathWatch.onTimer = [this] { DeathWatch_Timer(); };
}

// The caption is not read: attacking a peaceful dinosaur and fighting back are the same. A
// lost battle ends the encounter too, with nothing counted.
void Saurtrek::Attack_Click() {
  oneGameMinute();
  window.beep();
  endEncounter();
  for (const Foe& foe : foes) {
    if (!foe.picture.visible()) continue;
    drawStake(foe.attackStakes);
    Roll = OffensiveSkill + BattleStake;
    Roll2 = window.randomDraw(static_cast<int>(Roll));
    if (Roll2 > OffensiveSkill) {
      showInjury("You lost the battle, and " + takeLoss() + " health.");
    } else {
      showMessage("You won the battle and $" + BattleStake.text() + "!");
      Cash += BattleStake;
      Kills += 1;
      foe.kills += 1;
      OffenseExperience += BattleStake;
    }
    foe.picture.setVisible(false);
  }
}

// A flight brings no money and no kill; a stegosaurus cannot be fled from.
void Saurtrek::Flee_Click() {
  oneGameMinute();
  window.beep();
  endEncounter();
  for (const Foe& foe : foes) {
    if (foe.fleeStakes.empty() || !foe.picture.visible()) continue;
    drawStake(foe.fleeStakes);
    Roll = DefensiveSkill + BattleStake;
    Roll2 = window.randomDraw(static_cast<int>(Roll));
    if (Roll2 > DefensiveSkill) {
      showInjury("You tried in vain to flee and lost " + takeLoss() + " health.");
    } else {
      showMessage("You eluded your enemy!");
      DefenseExperience += BattleStake;
    }
    foe.picture.setVisible(false);
  }
}

void Saurtrek::EscapeSmokeUse_Click() {
  if (Attack.caption() == "Attack") {
    showMessage("You can only use Escape Smoke when you are attacked.");
    return;
  }
  for (forms::Control* c : {&Compy, &Raptor, &Tyrannosaurus}) c->setVisible(false);
  oneGameMinute();
  window.beep();
  endEncounter();
  EscapeSmokes -= 1;
  EscapeSmokeUse.setCaption("Escape Smoke (" + EscapeSmokes.text() + " left)");
  showMessage("You use your Escape Smoke to elude your enemy.  You now have " +
              EscapeSmokes.text() + " Escape Smokes left.");
}

void Saurtrek::endEncounter() {
  Attack.setCaption("Attack");
  Attack.setVisible(false);
  Flee.setVisible(false);
  for (forms::Control* c : {&Up, &Down, &Right, &Leftt, &Wait}) c->setVisible(true);
}

void Saurtrek::drawStake(const std::vector<int>& stakes) {
  Roll = window.randomDraw(static_cast<int>(stakes.size()));
  BattleStake = stakes[Roll.zeroBasedIndex()];
}

// The Magic Shield gives back 2 of the stake; the smallest stake is 4, so it never turns a
// loss into a gain.
std::string Saurtrek::takeLoss() {
  const bool shielded = SHISpellUse.visible();
  if (shielded) Health += 2;
  Health -= BattleStake;
  return forms::formatNumber(shielded ? BattleStake - 2 : BattleStake);
}

// The potion can be taken once: a raptor clicking the bottle again changes nothing.
void Saurtrek::Bottle_Click() {
  if (Dinosaur.visible()) return;
  DinosaurTimer.setEnabled(true);
  showMessage("You drink the strange potion and turn into a velociraptor!");
  Bottle.setVisible(false);
}

// Experience, money, kills, things carried and spells known stay; the inventory poll shows
// Nikola's Spells menu again on its next tick.
void Saurtrek::DinosaurTimer_Timer() {
  for (forms::Control* c : {&WallyP, &NikolaP, &LozoiP, &QleniP}) c->setVisible(false);
  Dinosaur.setVisible(true);
  IsDinosaur = 1;
  MaxHealth = window.randomDraw(3) + 12;
  Health = MaxHealth;
  Spells.setVisible(false);
  OffensiveSkill = MaxHealth;
  DefensiveSkill = MaxHealth;
  DinosaurTimer.setEnabled(false);
}

// Not a one-shot: while health stays below 1 the panel is written again on every tick, until
// New Game switches the watch off. The scene under the panel is left as it was.
void Saurtrek::DeathWatch_Timer() {
  if (!(Health < 1)) return;
  Dead.setVisible(true);
  const std::string record = " killed " + Kills.text() + " dinosaurs, including " +
                             CompyKills.text() + " compys, " + RaptorKills.text() +
                             " velociraptors, " + StegosaurKills.text() + " stegosaurs, " +
                             TyrannosaurKills.text() + " tyrannosaurs.";
  if (IsLozoi == 1)
    DeadLabel.setCaption("Lozoi, the hero of Thyree, was struck down in battle.  He" + record);
  if (IsNikola == 1)
    DeadLabel.setCaption("Nikola, the great magician, was struck down in battle.  She" + record);
  if (IsQleni == 1)
    DeadLabel.setCaption("Q'leni, the feared outlaw, was struck down in battle.  She" + record +
                         "  She also committed " + Crimes.text() + " crimes, including " +
                         Robberies.text() + " robberies.");
  if (IsWally == 1)
    DeadLabel.setCaption("Wally, the wealthy man of Thyree, was struck down in battle.  He" +
                         record);
  for (forms::Control* c : {&Up, &Down, &Right, &Leftt, &Wait}) c->setVisible(false);
  for (forms::MenuItem* menu : {&UseItem, &foodmenu, &Spells, &Information})
    menu->setVisible(false);
}

}  // namespace adventure
