#pragma once

#include "blocks/layout_bindings.h"
#include "forms/game.h"

namespace blocks {

// Squaretrek: the player's block collects the ten purple blocks of each level over the
// playing space while a bad block hunts it. Binds its window on construction; the handlers
// then run on its events. The window has no Load: every GameState value starts empty, and
// the poll timers and the bad block run beneath the title screen from the start.
class Squaretrek : public forms::Game, private LayoutBindings {
 public:
  explicit Squaretrek(forms::Window& window);

 private:
  static constexpr int kBlocks = 10;
  // Steps and places are whole twips; an empty step counts as 0.
  static int twips(const forms::Value& value) { return static_cast<int>(value.number()); }

  // The playing space: New Game, the random layout, pick-ups and the next level.
  void NewGame_Click();
  void NewLayout();
  void GettingBlocks_Timer();
  void Leveler_Timer();
  void bindField();

  // The player's block: arrow keys, speed boosts and the teleporter box.
  void Picture1_KeyDown(int code);
  void SBTimer_Timer();
  void WarpTimer_Timer();
  void bindPlayer();

  // The bad block: chase steps, wander legs and the catch.
  void BadMove_Timer();
  void WanderLeg_Timer(forms::Timer& self, int down, int right);
  void Dead1_Timer();
  void placeBad();
  void bindBad();

  // The help pages, the pause and Exit.
  void htp_Click(const char* page);
  void InfoDone_Click();
  void Pause_Click();
  void Exit_Click();
  void bindMenus();

  forms::Window& window;
};

}  // namespace blocks
