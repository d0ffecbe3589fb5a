/*
 * Takes the player from the title screen to a chosen hero. Loading the window and the Begin Game
 * and New Game clicks go through resetGame, which zeroes the hero's values and shows the hero
 * choice; a click on a hero then fills those values in and opens the town. The title runs beside
 * this on its own timer and step counter.
 */
#include "adventure/saurtrek.h"

namespace adventure {

void Saurtrek::bindStartup() {
  window.onLoad = [this] { Form_Load(); };
  StartScreenTimer.onTimer = [this] { StartScreenTimer_Timer(); };
  BeginGame.onClick = [this] { BeginGame_Click(); };
  NewGame.onClick = [this] { NewGame_Click(); };
  // The handler holds a reference to the hero, so the elements of heroes must stay in place for as
  // long as the buttons can be clicked.
  for (const Hero& hero : heroes) hero.select.onClick = [this, &hero] { HeroSelect_Click(hero); };
  Exit.onClick = [this] { Exit_Click(); };
}

// The draws made here only advance the random sequence: Begin Game draws the places again.
void Saurtrek::Form_Load() {
  resetGame(Start::Load);
  StartScreenStep = 1;
  IsDinosaur = 0;
}

void Saurtrek::StartScreenTimer_Timer() {
  if (StartScreenStep == 1) {
    StartScreenLabel.setCaption("Velkora presents");
    StartScreenStep = 2;
  } else if (StartScreenStep < 6) {
    // Steps 2 to 5 leave the label blank for four ticks, so the title appears on the sixth tick.
    StartScreenLabel.setCaption("");
    StartScreenStep += 1;
  } else {
    StartScreenLabel.setCaption("The Saurvale Adventure");
    StartScreenTimer.setEnabled(false);
    BeginGame.setVisible(true);
  }
}

void Saurtrek::BeginGame_Click() {
  resetGame(Start::Reset);
  File.setVisible(true);
}

void Saurtrek::NewGame_Click() {
  resetGame(Start::Reset);
  SHISpellUse.setVisible(false);
  for (forms::Control* c :
       {&Bottle, &Ant, &Fighters, &Tricery, &Slinky, &Ink, &Aardvark, &Dinosaur})
    c->setVisible(false);
  IsDinosaur = 0;
}

void Saurtrek::HeroSelect_Click(const Hero& hero) {
  Wait.setVisible(true);
  IsPM = 0;
  // Off since the reset, while Health was 0; Health is filled further down in this same handler.
  DeathWatch.setEnabled(true);
  hero.flag = 1;
  hero.picture.setVisible(true);
  CharacterSelect.setVisible(false);
  Thyree.setVisible(true);
  for (forms::Control* arrow : {&Up, &Down, &Right, &Leftt}) arrow->setVisible(true);
  MaxHealth = hero.health;
  Health = hero.health;
  Cash = hero.cash;
  if (IsNikola == 1) Spells.setVisible(true);
  if (IsQleni == 1) RobbingSkill = 10;
  OffensiveSkill = hero.offensiveSkill;
  DefensiveSkill = hero.defensiveSkill;
}

void Saurtrek::Exit_Click() {
  window.end();
}

}  // namespace adventure
