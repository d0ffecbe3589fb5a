/*
 * Connects the title screen's timer, menu items and buttons to their handlers, and holds those
 * handlers. The help menu items share one handler, which puts the chosen text into a single frame
 * that another button hides again. A timer moves the opening on in two steps, tracked by
 * TitleStep. Two checkable items switch an ability to 10 and back, keeping the earlier value in a
 * saved field meanwhile.
 */
#include "fighting/brawlmark.h"

namespace fighting {

// The handlers capture this, so the object must stay alive at the same address for as long as they
// can fire.
void Brawlmark::bindTitle() {
  Timer3.onTimer = [this] { Timer3_Timer(); };
  exit.onClick = [this] { exit_Click(); };
  const struct {
    forms::MenuItem& item;
    const char* text;
  } helpPages[] = {
      {gs,
       "To begin Brawlmark, you must use the 10 available skill points to increase your fighting "
       "and dodging abilities.  Once you finish with that, you can begin the fight."},
      {healthstuff,
       "AT the start of each fight, both players begin with 10 health points.  The first player "
       "to lose all their health, loses the fight."},
      {points,
       "5 points for a successful punch, 12 points for a successful kick, and 1 point for "
       "insulting your opponent."},
      {punching,
       "Punches are less likely to be avoided than kicks, so they are a good attack to use.  When "
       "punches are not blocked they can deal from .75 to 1.25 damage points."},
      {Kicking,
       "Kicks are easily dodged, but when they do hit their mark, they can deal anywhere from "
       "1.75 to 2.5 points of damage."},
      {insulting,
       "An insult cannot be dodged, making it a good little way on inflicting .25 damage points "
       "to your opponent."},
      {Resting,
       "Resting increases a player's health, by adding anywhere from .5 to 1.25 health points."},
      {sah,
       "For every 100 points, you are given 1 Super Attack.  A Super Attack will always inflict 3 "
       "points of damage to your opponent when used."},
      {llevel,
       "After you win a fight, you advance to the next level, where your opponent will be a "
       "little more difficult to beat."},
      {diffi,
       "On normal difficulty, you can view your opponent's statistics.  On the Hard difficulty "
       "setting, you cannot view your opponent's statistics.  Also, on the Hard setting, your "
       "opponent will rest more often, making it more difficult to win."},
  };
  for (const auto& page : helpPages) {
    // Copied out because helpPages is gone once this function returns. The pointer itself stays
    // good, since it refers to a string literal.
    const char* text = page.text;
    page.item.onClick = [this, text] { HelpPage_Click(text); };
  }
  Command11.onClick = [this] { Command11_Click(); };
  sf.onClick = [this] { Cheat_Click(sf, Fighting, SavedFighting); };
  sd.onClick = [this] { Cheat_Click(sd, Dodging, SavedDodging); };
}

void Brawlmark::Timer3_Timer() {
  if (TitleStep == 0) {
    Picture1.setVisible(false);
    TitleStep = 1;
  } else if (TitleStep == 1) {
    // TitleStep stays at 1, so a later tick only makes the same parts visible again.
    Picture3.setVisible(true);
    for (forms::MenuItem* menu : {&game, &diff, &help2}) menu->setVisible(true);
  }
}

void Brawlmark::exit_Click() {
  window.end();
}

void Brawlmark::HelpPage_Click(const char* text) {
  Label18.setCaption(text);
  Frame4.setVisible(true);
}

void Brawlmark::Command11_Click() {
  Frame4.setVisible(false);
}

// Toggles the cheat, with the item's check mark as the only record of its state. With an ability
// of 4, the first click saves 4 and sets 10, and the second puts 4 back, dropping any change made
// in between.
void Brawlmark::Cheat_Click(forms::MenuItem& item, forms::Value& ability, forms::Value& saved) {
  if (item.checked()) {
    item.setChecked(false);
    ability = saved.number();
  } else {
    item.setChecked(true);
    // Must come before the ability is overwritten, or 10 would be what gets restored.
    saved = ability.number();
    ability = 10;
  }
}

}  // namespace fighting
