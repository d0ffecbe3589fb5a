#include "adventure/saurtrek.h"

namespace adventure {

void Saurtrek::bindLandscape() {
  Down.onClick = [this] { Down_Click(); };
  Right.onClick = [this] { Right_Click(); };
  Leftt.onClick = [this] { Leftt_Click(); };
  Up.onClick = [this] { Up_Click(); };
  CompassTimer.onTimer = [this] { CompassTimer_Timer(); };
  HomeSpellUse.onClick = [this] { HomeSpellUse_Click(); };
}

// The pond, the stegosaurus, the tyrannosaurus and the two wandering heroes are left to the
// resolver, which hides them when it next runs; Flee is not touched.
void Saurtrek::clearSquare() {
  for (forms::Control* c :
       {&DudeFrame, &Rob,        &Bottle,       &Ant,         &Fighters,   &Tricery,
        &Slinky,    &Ink,        &Aardvark,     &Minstrels,   &Flute,      &Dude,
        &Traveler1, &Traveler2,  &Raptor,       &Compy,       &Attack,     &Velkora,
        &Velkorat,  &VelkoraHut, &InjuredEddie, &SellToEddie, &GiveToEddie})
    c->setVisible(false);
  HiddenCharactert.setCaption("");
  HiddenCharactert.setVisible(false);
  showInjury("");
}

void Saurtrek::Down_Click() {
  stepAway(South, "You walk south.");
}

void Saurtrek::Right_Click() {
  stepAway(East, "You walk east.");
}

void Saurtrek::Leftt_Click() {
  stepBack(East, "You walk west.", "You walk west and enter the town of Thyree.");
}

void Saurtrek::Up_Click() {
  stepBack(South, "You walk north.", "You walk north and enter the town of Thyree.");
}

// South and east have no bound.
void Saurtrek::stepAway(forms::Value& axis, const std::string& message) {
  clearSquare();
  axis += 1;
  showMessage(message);
  enterSquare();
}

// North on the top row and west in the left column are refused with a beep alone; reaching
// 0, 0 enters the town without a minute, a scenery draw or an encounter.
void Saurtrek::stepBack(forms::Value& axis, const std::string& message,
                        const std::string& townMessage) {
  if (axis == 0) {
    window.beep();
    return;
  }
  axis -= 1;
  showMessage(message);
  clearSquare();
  if (South == 0 && East == 0) {
    Landscape.setVisible(false);
    Thyree.setVisible(true);
    ThyreeInfo.setCaption("");
    showMessage(townMessage);
    return;
  }
  enterSquare();
}

void Saurtrek::enterSquare() {
  oneGameMinute();
  Landscape.setVisible(true);
  Thyree.setVisible(false);
  Others.setEnabled(true);
  sceneryDraw();
}

void Saurtrek::sceneryDraw() {
  for (std::size_t i = 0; i < trees.size(); ++i) {
    *treeRolls[i] = window.randomDraw(4);
    trees[i]->setVisible(*treeRolls[i] == 2);
  }
  for (std::size_t i = 0; i < tufts.size(); ++i) {
    *grassRolls[i] = window.randomDraw(3);
    tufts[i]->setVisible(*grassRolls[i] == 2);
  }
}

void Saurtrek::CompassTimer_Timer() {
  CompassLabel.setCaption(
      "You are ", South,
      South == 1 ? " space south of Thyree and " : " spaces south of Thyree and ", East,
      East == 1 ? " space east of Thyree." : " spaces east of Thyree.");
}

// What the spell leaves shown stays inside the hidden wilderness until the next step clears it.
void Saurtrek::HomeSpellUse_Click() {
  if (Flee.visible()) {
    showMessage("You can't teleport back to Thyree in the middle of a battle.");
  } else if (Landscape.visible()) {
    oneGameMinute();
    window.beep();
    for (forms::Control* c : {&Rob, &Minstrels, &Flute, &Dude, &Traveler1, &Traveler2})
      c->setVisible(false);
    HiddenCharactert.setCaption("");
    HiddenCharactert.setVisible(false);
    Thyree.setVisible(true);
    Landscape.setVisible(false);
    East = 0;
    South = 0;
    showMessage("You magically transport yourself back to your home, the town of Thyree.");
  } else {
    showMessage("You can't teleport back to Thyree from here.");
  }
}

}  // namespace adventure
