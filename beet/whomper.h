#pragma once

#include <array>

#include "beet/layout_bindings.h"
#include "forms/game.h"

namespace beet {

// Whomper: a beet jumps between the nine cells of a board and the player clicks it before
// it jumps again. Binds its window on construction; the handlers then run on its events.
class Whomper : public forms::Game, private LayoutBindings {
 public:
  explicit Whomper(forms::Window& window);

 private:
  // The board and the score.
  void Form_Load();
  void Timer1_Timer();
  void Start_Click();
  void Timer4_Timer();
  void Timer2_Timer();
  void Picture_Click(int cell);
  void Bonus_Click(forms::Control& picture);
  void Timer5_Timer();
  void Timer3_Timer();
  void Timer6_Timer();
  void Label5_Click();
  void Timer7_Timer();
  void showCell();
  void bindBoard();

  // The menus, levels and rules panel.
  void Exit_Click();
  void Level_Click(forms::MenuItem& item, int period);
  void Rules_Click();
  void Command3_Click();
  void bindMenus();

  forms::Window& window;

  std::array<forms::Control*, 9> cells;
};

}  // namespace beet
