#pragma once

#include <array>
#include <functional>

#include "fighting/layout_bindings.h"
#include "forms/game.h"

namespace fighting {

// Brawlmark: the player builds a fighter from ten skill points and fights computer opponents
// of rising level, one turn at a time. Binds its window on construction; the handlers then
// run on its events. A turn is a click on an action button followed by three one-shot
// timers (the player's picture ends, the opponent moves, its picture ends); two 1 ms polls
// copy the values into the window, find a win or a loss and turn points into super attacks.
class Brawlmark : public forms::Game, private LayoutBindings {
 public:
  explicit Brawlmark(forms::Window& window);

  // A punch or a kick, by either side: how the hit roll's range and miss bound grow from the
  // two abilities, and the damage of a hit (base plus a quarter point for each step drawn).
  struct Blow {
    int rangeExtra;
    int missExtra;
    int damageSides;
    double damageBase;
  };

 private:
  // Fighter creation, opponents and levels.
  void bindCreation();
  void Form_Load();
  void newgame_Click();
  void SkillButton_Click(forms::Value& ability, forms::Control& box, int step);
  void Command3_Click();
  void nextt_Click();
  void Difficulty_Click(bool hard);
  void Timer1_Timer();
  void runReset();
  void opponentDraw();
  void greet();

  // Fight rules and turn cycle.
  void bindFight();
  void Command6_Click();
  void Command7_Click();
  void Command8_Click();
  void Command9_Click();
  void supera_Click();
  void attacks_Timer();
  void badmove_Timer();
  void oattacks_Timer();
  void healthmeter_Timer();
  void Timer2_Timer();
  void playerAction(const std::function<void()>& ownSteps);
  void playerBlow(const Blow& blow, forms::Control& miss, forms::Control& hit, int points);
  void opponentBlow(const Blow& blow, forms::Control& miss, forms::Control& hit);
  void opponentRest();
  void showActionButtons(bool shown);
  void convertSuperPoints();

  // Title, menus, help panel and cheats.
  void bindTitle();
  void Timer3_Timer();
  void exit_Click();
  void HelpPage_Click(const char* text);
  void Command11_Click();
  void Cheat_Click(forms::MenuItem& item, forms::Value& ability, forms::Value& saved);

  forms::Window& window;

  std::array<forms::Control*, 4> actionButtons;

  std::array<forms::Control*, 4> opponentStats;
};

}  // namespace fighting
