#pragma once

#include <optional>

#include "doughnuts/layout_bindings.h"
#include "forms/game.h"

namespace doughnuts {

// Glazeberry: the player walks a board of six by four cells with the arrow keys, eating the
// doughnuts that come and go, while a bad guy steps towards it ever faster. Binds its window
// on construction; the handlers then run on its events. The window has no Load: every
// GameState value starts empty.
class Glazeberry : public forms::Game, private LayoutBindings {
 public:
  explicit Glazeberry(forms::Window& window);

 private:
  static constexpr int kCells = 24;
  using Sprites = forms::ControlArray;
  enum class Direction { Up, Left, Right, Down };

  // The board: the cell scan, the neighbour of a cell, the column and row tests.
  static void scan(const Sprites& sprites, forms::Value& into);
  static int neighbour(int cell, Direction direction);
  static void hideAll(const Sprites& sprites);
  std::optional<int> playerColumn() const;
  std::optional<int> playerRow() const;
  bool badInColumn(int column) const;
  bool badInRow(int row) const;

  // The screens: title pop-up, New Game, capture test, marquee, panels, Exit.
  void StartScreenTimer_Timer();
  void NewGame_Click();
  void GameOverWatch_Timer();
  void VelkoraLabelTimer_Timer();
  void HowToPlay_Click();
  void About_Click();
  void Command1_Click();
  void Command2_Click();
  void Image1_Click();
  void Exit_Click();
  void bindFlow();

  // The player's moves under the input lock.
  void Picture1_KeyDown(int code);
  void Timer1_Timer();
  void bindPlayer();

  // The bad guy's pursuit.
  void BadMover_Timer();
  void BadMoverStep_Timer(forms::Timer& self, Direction direction);
  void bindPursuit();

  // The doughnuts, pickups, points and praise.
  void RegularTimer_Timer();
  void SprinkledTimer_Timer();
  void GetDougnuts_Timer();
  void bindDoughnuts();

  forms::Window& window;
};

}  // namespace doughnuts
