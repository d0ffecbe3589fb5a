#pragma once

#include <array>

#include "forms/game.h"

namespace blocks {

const forms::GameDefinition& definition();

// Squaretrek: the player's block collects the ten purple blocks of each level over the
// playing space while a bad block hunts it. Binds its window on construction; the handlers
// then run on its events. The window has no Load: every GameState value starts empty, and
// the poll timers and the bad block run beneath the title screen from the start.
class Squaretrek : public forms::Game {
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

  forms::Control& InfoFrame;
  forms::Control& InfoFrameLabel;
  forms::Control& InfoDone;
  forms::Control& Picture2;
  forms::Control& Picture1;
  forms::Control& InfoLabel;
  forms::Control& SBLabel;
  forms::Control& Frame11;
  forms::Control& Warning;
  forms::Control& Good;
  forms::Control& Bad;
  forms::Control& Warp11;
  std::array<forms::Control*, kBlocks> Block;

  forms::Timer& SBTimer;
  forms::Timer& Leveler;
  forms::Timer& WarpTimer;
  forms::Timer& BadDown;
  forms::Timer& BadRightt;
  forms::Timer& BadUp;
  forms::Timer& BadLeftt;
  forms::Timer& GettingBlocks;
  forms::Timer& BadMove;
  forms::Timer& Dead1;

  forms::MenuItem& NewGame;
  forms::MenuItem& Pause;
  forms::MenuItem& Exit;
  forms::MenuItem& htp1;
  forms::MenuItem& htp2;
  forms::MenuItem& htp3;

  forms::Value& Level;
  forms::Value& PlayerStep;
  forms::Value& BadStep;
  forms::Value& SpeedBoosts;
  forms::Value& DistanceY;
  forms::Value& DistanceX;
  forms::Value& WanderSteps;
  forms::Value& BlockCoord;
  forms::Value& BadCoord;
  forms::Value& BadChoice;
  forms::Value& GoodCentreX;
  forms::Value& GoodCentreY;
  forms::Value& BadCentreX;
  forms::Value& BadCentreY;
};

}  // namespace blocks
