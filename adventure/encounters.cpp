#include "adventure/saurtrek.h"

namespace adventure {

namespace {
bool within(int value, int above, int below) {
  return value > above && value < below;
}
}  // namespace

void Saurtrek::bindEncounters() {
  Others.onTimer = [this] { Others_Timer(); };
}

// One run per step into the wilderness: a fixed place holds its square, and elsewhere the
// first chance of the chain whose last draw is 1 shows what stands there.
void Saurtrek::Others_Timer() {
  prepareSquare();
  if (showFixedPlace()) return;

  const int s = static_cast<int>(South);
  const int e = static_cast<int>(East);
  const int kills = static_cast<int>(Kills);
  const int stegosaurs = static_cast<int>(StegosaurKills);
  const bool night = IsNight == 1;

  if ((within(s, 0, 6) || within(e, 0, 6)) && lastDrawIsOne({10, night ? 30 : 0})) {
    showPerson(Traveler1);
  } else if ((within(s, 0, 10) || within(e, 0, 10)) && lastDrawIsOne({15, night ? 25 : 0})) {
    showPerson(Traveler2);
  } else if (IsWally != 1 && lastDrawIsOne({100})) {
    showPerson(NPCWally);
  } else if (IsQleni != 1 && lastDrawIsOne({100})) {
    NPCQleni.setVisible(true);
    Roll2 = window.randomDraw(2);
    if (Roll2 == 1) qleniTheft();
  } else if ((s > 2 || e > 2) &&
             lastDrawIsOne(
                 {12 + stegosaurs, within(s, 9, 26) && within(e, 0, 11) ? 6 + stegosaurs : 0})) {
    Stegosaurus.setVisible(true);
    Attack.setVisible(true);
    showMessage("You see a stegosaurus.");
  } else if (lastDrawIsOne({5})) {
    Compy.setVisible(true);
    Attack.setVisible(true);
    Roll2 = window.randomDraw(4);
    if (Roll2 == 1)
      showAttacked("You are attacked by a compy!");
    else
      showMessage("You see a compy roaming about peacefully.");
  } else if ((s > 4 || e > 4) && lastDrawIsOne({20, kills > 49 ? 15 : 0, kills > 74 ? 10 : 0,
                                                kills > 99 ? 7 : 0, night ? 5 : 0})) {
    Raptor.setVisible(true);
    showAttacked("You are attacked by a velociraptor.");
  } else if ((s > 3 || e > 3) &&
             (s + e > 75 ? lastDrawIsOne({10})
                         : lastDrawIsOne({100, kills > 49 ? 75 : 0, kills > 74 ? 50 : 0,
                                          kills > 99 ? 25 : 0, kills > 124 ? 15 : 0}))) {
    Tyrannosaurus.setVisible(true);
    showAttacked("You are attacked by a tyrannosaurus rex!.");
  }
}

// Rob, DudeFrame and Flee are left as they are; the step has hidden the first two.
void Saurtrek::prepareSquare() {
  Traveler1.setEnabled(true);
  Traveler2.setEnabled(true);
  Others.setEnabled(false);
  for (forms::Control* c :
       {&Bottle,       &Ant,         &Fighters,    &Tricery,     &Slinky,      &Ink,
        &Aardvark,     &Minstrels,   &Flute,       &Dude,        &Traveler1,   &Traveler2,
        &Raptor,       &Compy,       &Attack,      &Velkora,     &Velkorat,    &VelkoraHut,
        &InjuredEddie, &SellToEddie, &GiveToEddie, &HealingPond, &Stegosaurus, &Tyrannosaurus,
        &NPCWally,     &NPCQleni})
    c->setVisible(false);
  HiddenCharactert.setCaption("");
  HiddenCharactert.setVisible(false);
}

// The places in the order they are tested; once the injured man is helped or robbed, and once
// the flute is taken, their squares are ordinary ones.
bool Saurtrek::showFixedPlace() {
  const int s = static_cast<int>(South);
  const int e = static_cast<int>(East);
  if (s == PondSouth && e == PondEast) {
    HealingPond.setVisible(true);
    return true;
  }
  if (s == EddieSouth && e == EddieEast && EddieOutcome == 0) {
    showPerson(InjuredEddie);
    return true;
  }
  if (s == 0 && e == 1) {
    VelkoraHut.setVisible(true);
    if (IsPM == 1) Velkora.setVisible(true);
    return true;
  }
  const struct {
    int south;
    int east;
    forms::Control& picture;
  } curiosities[] = {{14, 17, Minstrels}, {20, 20, Aardvark}, {32, 12, Tricery}, {33, 12, Slinky},
                     {32, 13, Ink},       {2, 60, Fighters},  {42, 55, Ant},     {17, 23, Bottle}};
  for (const auto& place : curiosities) {
    if (s == place.south && e == place.east) {
      place.picture.setVisible(true);
      return true;
    }
  }
  if (s == FluteSouth && e == FluteEast && FluteState == 0) {
    Flute.setVisible(true);
    return true;
  }
  if (s == 0 && e == 31) {
    showPerson(Dude);
    return true;
  }
  return false;
}

// Every listed draw is made in its order, each replacing the one before in Roll; a range of 0
// stands for a draw that does not apply.
bool Saurtrek::lastDrawIsOne(std::initializer_list<int> ranges) {
  for (int range : ranges)
    if (range > 0) Roll = window.randomDraw(range);
  return Roll == 1;
}

// A person Q'leni may rob.
void Saurtrek::showPerson(forms::Control& picture) {
  picture.setVisible(true);
  if (IsQleni == 1) Rob.setVisible(true);
}

void Saurtrek::showAttacked(const std::string& message) {
  Attack.setVisible(true);
  Flee.setVisible(true);
  for (forms::Control* arrow : {&Up, &Down, &Right, &Leftt}) arrow->setVisible(false);
  showMessage(message);
  Attack.setCaption("Fight");
  Wait.setVisible(false);
}

void Saurtrek::qleniTheft() {
  Roll = window.randomDraw(10);
  if (Cash == 0) {
    HiddenCharactert.setVisible(true);
    HiddenCharactert.setCaption("No cash?!  Ha!");
    return;
  }
  if (Cash < Roll) {
    Cash = 0;
    showInjury("Q'leni steals all your money!");
  } else {
    Cash -= Roll;
    showInjury("Q'leni steals $" + Roll.text() + " from you!");
  }
  window.beep();
}

}  // namespace adventure
