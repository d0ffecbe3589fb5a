#pragma once

#include <array>
#include <vector>

#include "ants/layout_bindings.h"
#include "forms/game.h"

namespace ants {

// Swarmstop: ants walk eight lanes from the four sides of the field towards the picnic and
// the player sprays them with clicks, spending regular or super sprays; dropped cans refill
// the stocks, and an ant that reaches the picnic ends the game. Binds its window on
// construction; the handlers then run on its events (clicks, menu items and timers only).
class Swarmstop : public forms::Game, private LayoutBindings {
 public:
  explicit Swarmstop(forms::Window& window);

 private:
  // One lane: its timer, its step pictures in walking order, the picture of its ant on the
  // picnic, its step counter and, in a red lane, the regular sprays its ant has taken.
  struct Lane {
    forms::Timer& timer;
    std::vector<forms::Control*> steps;
    forms::Control& arrival;
    forms::Value& step;
    forms::Value* redHits;
  };

  // The screens, New Game, the game-over poll, the score line and the menus File and Help.
  void Form_Load();
  void Title1Timer_Timer();
  void Title3Timer_Timer();
  void NewGame_Click();
  void GameOver_Timer();
  void ScoreTimer_Timer();
  void HowToPlay_Click();
  void Exit_Click();
  void selectRegular();
  void resetStocksAndLanes();
  void bindLifecycle();

  // The lanes, the spawn draw and the difficulty.
  void LaneTimer_Timer(Lane& lane);
  void AntTimer_Timer();
  void Difficulty_Timer();
  void Level_Click(forms::MenuItem& item, int level);
  void bindLanes();

  // The spray selectors, the stock lines and the sprays themselves.
  void Image1_Click();
  void Image2_Click();
  void SpraysLeftTimer_Timer();
  void AntStep_Click(Lane& lane, forms::Control& picture);
  void Picture1_Click();
  forms::Value& selectedStock();
  void bindSpraying();

  // The dropped cans.
  void MoreCansTimer_Timer();
  void RCan_Click(forms::Control& can);
  void SCan_Click(forms::Control& can);
  void bindCans();

  forms::Window& window;

  std::array<forms::Control*, 4> regularCans;  // RCan1 to RCan4
  std::array<forms::Control*, 4> superCans;    // SCan1 to SCan4

  // Black left, top, right, bottom, then red left, top, right, bottom.
  std::array<Lane, 8> lanes;
};

}  // namespace ants
