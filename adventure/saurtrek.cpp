/*
 * Ties the game object to its window and describes the game to the forms library. The constructor
 * looks up each game-state value by name and keeps a reference to it, so the handlers of all areas
 * work on the same values held by the window. It then builds the hero and foe tables from those
 * references and the layout's controls, and lets each area register its handlers. The game's
 * definition is made separately, from the layout text.
 */
#include "adventure/saurtrek.h"

namespace adventure {

// A const at namespace scope is private to its own source file by default; extern makes this name
// refer to a definition with external linkage.
extern const std::string_view layoutText;

// Members are initialised in the order the class declares them, not in the order of this list. The
// heroes and foes must therefore stay declared after the values they refer to, such as IsLozoi and
// CompyKills. The controls come from the LayoutBindings base, which is built before any member.
// The numbers in a hero row are health, cash, offensive and defensive skill: Lozoi gets 26, 50, 13
// and 11.
Saurtrek::Saurtrek(forms::Window& w)
    : LayoutBindings(w),
      window(w),
      patrons{&Tavernppl1, &tavernppl2, &tavernppl3, &tavernppl4, &tavernppl5},
      patronLabels{&tavernppl1t, &tavernppl2t, &tavernppl3t, &tavernppl4t, &tavernppl5t},
      trees{&Tree1, &Tree2, &Tree3, &Tree4},
      tufts{&Grass1, &Grass2, &Grass3, &Grass4},
      IsLozoi(w.field("IsLozoi")),
      IsNikola(w.field("IsNikola")),
      IsQleni(w.field("IsQleni")),
      IsWally(w.field("IsWally")),
      MaxHealth(w.field("MaxHealth")),
      Health(w.field("Health")),
      Hunger(w.field("Hunger")),
      Thirst(w.field("Thirst")),
      OffensiveSkill(w.field("OffensiveSkill")),
      DefensiveSkill(w.field("DefensiveSkill")),
      OffenseExperience(w.field("OffenseExperience")),
      DefenseExperience(w.field("DefenseExperience")),
      SleepRecovery(w.field("SleepRecovery")),
      HoursSleptToday(w.field("HoursSleptToday")),
      Cash(w.field("Cash")),
      RobbingSkill(w.field("RobbingSkill")),
      IsDinosaur(w.field("IsDinosaur")),
      Minute(w.field("Minute")),
      Hour(w.field("Hour")),
      HourOfDay(w.field("HourOfDay")),
      IsPM(w.field("IsPM")),
      MeridiemSwitched(w.field("MeridiemSwitched")),
      Day(w.field("Day")),
      IsNight(w.field("IsNight")),
      South(w.field("South")),
      East(w.field("East")),
      treeRolls{&w.field("Tree1Roll"), &w.field("Tree2Roll"), &w.field("Tree3Roll"),
                &w.field("Tree4Roll")},
      grassRolls{&w.field("Grass1Roll"), &w.field("Grass2Roll"), &w.field("Grass3Roll"),
                 &w.field("Grass4Roll")},
      PondSouth(w.field("PondSouth")),
      PondEast(w.field("PondEast")),
      EddieSouth(w.field("EddieSouth")),
      EddieEast(w.field("EddieEast")),
      FluteSouth(w.field("FluteSouth")),
      FluteEast(w.field("FluteEast")),
      EddieOutcome(w.field("EddieOutcome")),
      FluteState(w.field("FluteState")),
      CanPlayFlute(w.field("CanPlayFlute")),
      PotionsGiven(w.field("PotionsGiven")),
      Apples(w.field("Apples")),
      Loaves(w.field("Loaves")),
      MeatPieces(w.field("MeatPieces")),
      WaterBottles(w.field("WaterBottles")),
      HealthPotions(w.field("HealthPotions")),
      EscapeSmokes(w.field("EscapeSmokes")),
      NailClippers(w.field("NailClippers")),
      Swords(w.field("Swords")),
      Shields(w.field("Shields")),
      Watches(w.field("Watches")),
      Compasses(w.field("Compasses")),
      Kills(w.field("Kills")),
      CompyKills(w.field("CompyKills")),
      RaptorKills(w.field("RaptorKills")),
      StegosaurKills(w.field("StegosaurKills")),
      TyrannosaurKills(w.field("TyrannosaurKills")),
      BattleStake(w.field("BattleStake")),
      Robberies(w.field("Robberies")),
      Crimes(w.field("Crimes")),
      FailedRobberies(w.field("FailedRobberies")),
      Beatings(w.field("Beatings")),
      DudeWariness(w.field("DudeWariness")),
      HasSuperSkills(w.field("HasSuperSkills")),
      HasExpertSkills(w.field("HasExpertSkills")),
      HealingCost(w.field("HealingCost")),
      MissingHealth(w.field("MissingHealth")),
      PatronRoll(w.field("PatronRoll")),
      TalkedInTavern(w.field("TalkedInTavern")),
      Roll(w.field("Roll")),
      Roll2(w.field("Roll2")),
      StartScreenStep(w.field("StartScreenStep")),
      heroes{{{LozoiSelect, LozoiP, IsLozoi, 26, 50, 13, 11},
              {NikolaSelect, NikolaP, IsNikola, 22, 50, 13, 10},
              {QleniSelect, QleniP, IsQleni, 24, 50, 11, 13},
              {WallySelect, WallyP, IsWally, 21, 500, 11, 11}}},
      foes{{{Compy, {5, 6}, {4, 5}, CompyKills},
            {Raptor, {13, 14, 15}, {11, 12, 13}, RaptorKills},
            {Stegosaurus, {15, 16}, {}, StegosaurKills},
            {Tyrannosaurus, {19, 20, 20}, {17, 18, 18}, TyrannosaurKills}}} {
  // Registration waits for the constructor body, when every reference and table is in place.
  // Handlers such as those of bindRobbery and bindShops capture this, so the object must stay at
  // its address while the controls can call them.
  bindStartup();
  bindClock();
  bindLandscape();
  bindEncounters();
  bindCombat();
  bindInventory();
  bindEating();
  bindInformation();
  bindRobbery();
  bindHermit();
  bindOutdoorTalk();
  bindTown();
  bindShops();
  bindTownTalk();
}

const forms::GameDefinition& definition() {
  // Made once, on the first call, and kept until the program ends, so the returned reference stays
  // valid. A global here would have no fixed initialisation order against globals in other source
  // files.
  static const auto game = forms::defineGame<Saurtrek>("Saurtrek", layoutText, "adventure");
  return game;
}

}  // namespace adventure
