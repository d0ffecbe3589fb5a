#pragma once

#include <array>
#include <optional>

#include "forms/game.h"

namespace doughnuts {

const forms::GameDefinition& definition();

// Glazeberry: the player walks a board of six by four cells with the arrow keys, eating the
// doughnuts that come and go, while a bad guy steps towards it ever faster. Binds its window
// on construction; the handlers then run on its events. The window has no Load: every
// GameState value starts empty.
class Glazeberry : public forms::Game {
 public:
  explicit Glazeberry(forms::Window& window);

 private:
  static constexpr int kCells = 24;
  using Sprites = std::array<forms::Control*, kCells>;
  enum class Direction { Up, Left, Right, Down };

  // The board: the cell scan, the neighbour of a cell, the column and row tests.
  static void scan(const Sprites& sprites, forms::Value& into);
  static int neighbour(int cell, Direction direction);
  static void hideAll(const Sprites& sprites);
  std::optional<int> playerColumn() const;
  std::optional<int> playerRow() const;
  bool badInColumn(int column) const;
  bool badInRow(int row) const;
  Sprites bindSprites(const std::string& name);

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

  Sprites Good1;
  Sprites Bad1;
  Sprites Regular;
  Sprites Sprinkled;
  std::array<forms::Control*, 2> Title;
  forms::Control& Eat;
  forms::Control& PointsLabel;
  forms::Control& Label1;
  forms::Control& Label6;
  forms::Control& StartGame;
  forms::Control& VelkoraLabel;
  forms::Control& HowToPlayFrame;
  forms::Control& AboutFrame;
  forms::Control& Command1;
  forms::Control& Command2;
  forms::Control& Picture1;
  forms::Control& Image1;

  forms::Timer& StartScreenTimer;
  forms::Timer& Timer1;
  forms::Timer& VelkoraLabelTimer;
  forms::Timer& GameOverWatch;
  forms::Timer& GetDougnuts;
  forms::Timer& RegularTimer;
  forms::Timer& SprinkledTimer;
  forms::Timer& BadMover;
  forms::Timer& BadMoverU;
  forms::Timer& BadMoverL;
  forms::Timer& BadMoverR;
  forms::Timer& BadMoverD;

  forms::MenuItem& NewGameInMenu;
  forms::MenuItem& Exit;
  forms::MenuItem& HowToPlay;
  forms::MenuItem& About;

  forms::Value& SprinkledCell;
  forms::Value& SprinkleRoll;
  forms::Value& RegularCell;
  forms::Value& Points;
  forms::Value& PointsBefore;
  forms::Value& TitleDonutRoll;
  forms::Value& PlayerCell;
  forms::Value& Coin;
  forms::Value& BadCell;
};

}  // namespace doughnuts
