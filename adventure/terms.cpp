#include "adventure/saurtrek.h"

namespace adventure {

// The clock tick rolls a minute count of 60 over into the next hour.
void Saurtrek::oneGameMinute() {
  Minute += 1;
}

void Saurtrek::showMessage(const std::string& text) {
  FoodLabel.setCaption(text);
}

void Saurtrek::showInjury(const std::string& text) {
  InjuredLabel.setCaption(text);
}

// The full reset of Begin Game and New Game; the window's Load runs the same steps but keeps
// the title screen up without a menu bar.
void Saurtrek::resetGame(Start start) {
  const bool reset = start == Start::Reset;
  if (!reset) File.setVisible(false);
  for (forms::MenuItem* menu : {&UseItem, &foodmenu, &Spells, &Information})
    menu->setVisible(reset);
  for (forms::MenuItem* item :
       {&SwordUse, &ShieldUse, &WatchUse, &CompassUse, &FluteUse, &WaterBottleUse, &LoafUse,
        &MeatUse, &AppleUse, &HealthPotionUse, &HomeSpellUse})
    item->setVisible(false);
  if (reset) FightersVisionSpellUse.setVisible(false);
  NoSpells.setVisible(true);

  if (reset) AMPMs.setCaption("AM");
  FoodLabel.setCaption("");
  InjuredLabel.setCaption("");

  for (forms::Control* c : {&WatchFrame, &CompassFrame, &DudeFrame, &Wait}) c->setVisible(false);

  if (reset) StartScreen.setVisible(false);
  CharacterSelect.setVisible(true);
  for (forms::Control* c : {&Thyree,        &TavernBack,   &GeneralStoreBack,
                            &MagicShopBack, &HospitalBack, &TownHallBack,
                            &ApartmentBack, &Landscape,    &Dead,
                            &LozoiP,        &NikolaP,      &QleniP,
                            &WallyP,        &Up,           &Down,
                            &Leftt,         &Right,        &Sun,
                            &Moon,          &Minstrels,    &Flute,
                            &Dude,          &Traveler1,    &Traveler2})
    c->setVisible(false);
  for (forms::Control* c : {&Traveler1, &Traveler2, &InjuredEddie}) c->setEnabled(true);

  DeathWatch.setEnabled(false);
  placeDraw();
  resetValues();
}

// The ranges keep the pond, the injured man and the flute apart from each other, from the
// town and from every fixed place of the wilderness.
void Saurtrek::placeDraw() {
  static const int pondSquares[5][2] = {{47, 84}, {76, 50}, {65, 66}, {88, 40}, {55, 70}};
  Roll = window.randomDraw(5);
  PondSouth = pondSquares[Roll.zeroBasedIndex()][0];
  PondEast = pondSquares[Roll.zeroBasedIndex()][1];
  Roll = window.randomDraw(5);
  EddieSouth = Roll + 10;
  Roll = window.randomDraw(5);
  EddieEast = Roll + 10;
  Roll = window.randomDraw(4);
  FluteSouth = Roll + 1;
  Roll = window.randomDraw(4);
  FluteEast = Roll + 5;
}

// Every value the reset gives; the scenery draws, the battle stake, the title step and the
// last place draw in Roll stay as they are.
void Saurtrek::resetValues() {
  for (forms::Value* v : {&IsLozoi,
                          &IsNikola,
                          &IsQleni,
                          &IsWally,
                          &MaxHealth,
                          &Health,
                          &OffensiveSkill,
                          &DefensiveSkill,
                          &OffenseExperience,
                          &DefenseExperience,
                          &SleepRecovery,
                          &HoursSleptToday,
                          &Cash,
                          &RobbingSkill,
                          &Minute,
                          &IsPM,
                          &MeridiemSwitched,
                          &IsNight,
                          &South,
                          &East,
                          &EddieOutcome,
                          &FluteState,
                          &CanPlayFlute,
                          &Apples,
                          &Loaves,
                          &MeatPieces,
                          &WaterBottles,
                          &HealthPotions,
                          &EscapeSmokes,
                          &NailClippers,
                          &Swords,
                          &Shields,
                          &Watches,
                          &Compasses,
                          &Kills,
                          &CompyKills,
                          &RaptorKills,
                          &StegosaurKills,
                          &TyrannosaurKills,
                          &Robberies,
                          &Crimes,
                          &FailedRobberies,
                          &Beatings,
                          &DudeWariness,
                          &HasSuperSkills,
                          &HasExpertSkills,
                          &HealingCost,
                          &MissingHealth,
                          &PatronRoll,
                          &Roll2,
                          &TalkedInTavern,
                          &PotionsGiven})
    *v = 0;
  Hunger = 6;
  Thirst = 6;
  Hour = 8;
  HourOfDay = 8;
  Day = 1;
}

}  // namespace adventure
