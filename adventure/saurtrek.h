#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "adventure/layout_bindings.h"
#include "forms/game.h"

namespace adventure {

// Saurtrek: the Saurvale adventure, one window played with the mouse. The layout bindings
// name the window's controls, timers, menu items and game-state fields; each area of the game
// registers its handlers on construction. Time moves only with the player's actions (one game
// minute, an hour of waiting or sleep), and the poll timers put the clock and the status panel
// right on their next tick.
class Saurtrek : public forms::Game, private LayoutBindings {
 public:
  explicit Saurtrek(forms::Window& window);

 private:
  // What the choice of a hero sets.
  struct Hero {
    forms::Control& select;
    forms::Control& picture;
    forms::Value& flag;
    int health;
    int cash;
    int offensiveSkill;
    int defensiveSkill;
  };

  // A dinosaur that can be fought: its picture, the stakes its stake draw picks from (none
  // for a flight where it cannot be fled from) and its kill counter.
  struct Foe {
    forms::Control& picture;
    std::vector<int> attackStakes;
    std::vector<int> fleeStakes;
    forms::Value& kills;
  };

  // The terms every area shares: one game minute, the two message lines, the full reset.
  void oneGameMinute();
  void showMessage(const std::string& text);
  void showInjury(const std::string& text);
  enum class Start { Load, Reset };
  void resetGame(Start start);
  void placeDraw();
  void resetValues();

  // Start-up and heroes.
  void bindStartup();
  void Form_Load();
  void StartScreenTimer_Timer();
  void BeginGame_Click();
  void NewGame_Click();
  void HeroSelect_Click(const Hero& hero);
  void Exit_Click();

  // Clock, needs and status panel.
  void bindClock();
  void ClockTimer_Timer();
  void Tester1_Timer();
  void Wait_Click();
  void YourBed_Click();
  void TownClock_Click();
  void twelveOClockSwitch();
  void hourAdvance();
  void showWatch();

  // Landscape movement and scenery.
  void bindLandscape();
  void Down_Click();
  void Right_Click();
  void Leftt_Click();
  void Up_Click();
  void CompassTimer_Timer();
  void HomeSpellUse_Click();
  void clearSquare();
  void stepAway(forms::Value& axis, const std::string& message);
  void stepBack(forms::Value& axis, const std::string& message, const std::string& townMessage);
  void enterSquare();
  void sceneryDraw();

  // The encounter resolver.
  void bindEncounters();
  void Others_Timer();
  void prepareSquare();
  bool showFixedPlace();
  bool lastDrawIsOne(std::initializer_list<int> ranges);
  void showPerson(forms::Control& picture);
  void showAttacked(const std::string& message);
  void qleniTheft();

  // Combat and death.
  void bindCombat();
  void Attack_Click();
  void Flee_Click();
  void EscapeSmokeUse_Click();
  void Bottle_Click();
  void DinosaurTimer_Timer();
  void DeathWatch_Timer();
  void endEncounter();
  void drawStake(const std::vector<int>& stakes);
  std::string takeLoss();

  // Town and buildings (town.cpp): a click region enters its building, the building's Leave
  // button goes back to the town; three buildings keep opening hours.
  void bindTown();
  void Tavern_Click();
  void TownHall_Click();
  void GeneralStore_Click();
  void Hospital_Click();
  void Apartments_Click();
  void MagicShop_Click();
  void LeaveTavern_Click();
  void LeaveTownHall_Click();
  void LeaveGeneralStore_Click();
  void LeaveHospital_Click();
  void LeaveApartment_Click();
  void LeaveMagicShop_Click();
  bool refusedEntry(int openingHour, int lastOpenHour, const std::string& closedMessage);
  void enterBuilding(forms::Control& scene);
  void leaveBuilding(forms::Control& scene);

  // Shops and services (shops.cpp): one click a purchase, the price in the caption. A good of
  // the general store: its button, its price, Q'leni's refusal, the message of a sale, the count
  // it raises, its menu entry and status frame, the skill the first one raises, and Lozoi's
  // gift after a refusal.
  struct StoreGood {
    forms::Control& button;
    int price;
    const char* qleniRefusal;
    const char* message;
    forms::Value& count;
    forms::MenuItem* item = nullptr;
    forms::Control* frame = nullptr;
    forms::Value* firstRaises = nullptr;
    const char* giftWords = nullptr;
    const char* giftMessage = nullptr;
  };
  void bindShops();
  void bartender_Click();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void StoreGood_Click(const StoreGood& good);
  void Command23_Click();
  void Command24_Click();
  void Command25_Click();
  void Command26_Click();
  void Command27_Click();
  void Doctor_Click();
  void Command29_Click();
  void CompleteHealing_Click();
  void Command7_Click();
  void Command8_Click();
  void serveAtTavern(int price, const std::string& wallyMessage, const std::string& message,
                     forms::Value& need, int amount);
  bool storeSale(int price, const char* qleniRefusal);
  void lozoiGift(forms::Value& count, forms::MenuItem& item, const std::string& words,
                 const std::string& message);
  bool magicSale(int price);
  void learnSpell(int price, forms::MenuItem& spell, const std::string& words);
  void quoteHealing();
  void fightingLesson(forms::Value& lesson, const std::string& words);

  // Town conversations (townsfolk.cpp): the mayor, the magic shopkeeper, the storekeeper and
  // the tavern's patrons answer by the hero, the kills, the hour or a draw.
  void bindTownTalk();
  void mayor_Click();
  void Command15_Click();
  void Command16_Click();
  void Command17_Click();
  void Command18_Click();
  void Command19_Click();
  void Command20_Click();
  void shopkeeper_Click();
  void Command21_Click();
  void Command22_Click();
  void storekeeper_Click();
  void Tavernppl1_Click();
  void tavernppl2_Click();
  void tavernppl3_Click();
  void tavernppl4_Click();
  void tavernppl5_Click();
  // Lines in the order Lozoi, Nikola, Q'leni, Wally.
  using HeroLines = std::array<std::string_view, 4>;
  void sayByHero(forms::Control& label, const HeroLines& lines);
  void askMayor(const HeroLines& answers);
  void patronSays(std::size_t patron, const HeroLines& lines);

  // Inventory (inventory.cpp): the poll keeps three menu entries in step with the stock; the
  // items that only count cost no time; the flute and the pond are taken outdoors.
  void bindInventory();
  void InventoryHelper_Timer();
  void HealthPotionUse_Click();
  void WatchUse_Click();
  void CompassUse_Click();
  void SwordUse_Click();
  void ShieldUse_Click();
  void ClipperUse_Click();
  void Flute_Click();
  void FluteUse_Click();
  void HealingPond_Click();

  // Eating (eating.cpp): a bite or a drink costs a minute and raises the need.
  void bindEating();
  void Food_Click(forms::MenuItem& item, forms::Value& count, const std::string& text,
                  const std::string& ending, forms::Value& need, int rise);
  void Nothing2Use_Click();

  // Spell texts and the Information menu (information.cpp): texts only, no time passes.
  void bindInformation();
  void SHISpellUse_Click();
  void FightersVisionSpellUse_Click();
  void InfoKills_Click();
  void InfoOffensiveSkill_Click();
  void InfoDefensiveSkill_Click();

  // Robbery (robbery.cpp): Q'leni's Rob button tries the one robbable person shown.
  void bindRobbery();
  void Rob_Click();
  void robbed(double loot);
  void robberyFailed();

  // The hermit and his hut (hermit.cpp): he comes out at 10 AM; his questions each cost a
  // minute.
  void bindHermit();
  void VelkoraHut_Click();
  void Velkora_Click();
  void HermitQuestion_Click(const std::string& answer);
  void Command37_Click();
  void Command41_Click();

  // Talk with the people and curiosities met outdoors (outdoor_talk.cpp): speech goes into
  // HiddenCharactert; every talk costs a minute and a beep, looking at a curiosity nothing.
  void bindOutdoorTalk();
  void minuteAndBeep();
  void speak(const std::string& text);
  void Dude_Click();
  void DudeQuestion_Click(const std::string& answer);
  void Traveler1_Click();
  void Traveler2_Click();
  void InjuredEddie_Click();
  void SellToEddie_Click();
  void GiveToEddie_Click();
  void handOverPotion(const std::string& message);
  void NPCWally_Click();
  void NPCQleni_Click();
  void Minstrels_Click();
  void Curiosity_Click(const std::string& text);

  forms::Window& window;

  // The tavern's patrons and their speech, the wilderness square's trees and tufts of grass
  // and the draws that show them.
  std::array<forms::Control*, 5> patrons;
  std::array<forms::Control*, 5> patronLabels;
  std::array<forms::Control*, 4> trees;
  std::array<forms::Control*, 4> tufts;
  std::array<forms::Value*, 4> treeRolls;   // Tree1Roll to Tree4Roll
  std::array<forms::Value*, 4> grassRolls;  // Grass1Roll to Grass4Roll

  std::array<Hero, 4> heroes;
  std::array<Foe, 4> foes;  // in the order a battle looks for them
};

}  // namespace adventure
