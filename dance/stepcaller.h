#pragma once

#include <array>

#include "dance/layout_bindings.h"
#include "forms/game.h"

namespace dance {

// Stepcaller: directions are called one at a time as a word and an arrow, and the player
// answers with the arrow keys before the time limit runs out; a high skill score reveals
// codes that open a second outfit, a second dancer and two more modes. Binds its window on
// construction; the handlers then run on its events.
class Stepcaller : public forms::Game, private LayoutBindings {
 public:
  explicit Stepcaller(forms::Window& window);

 private:
  enum Pose { Normal, Left, Right, Up, Down, Mistake, PoseCount };
  // One dancer's pose pictures, all at one place in its frame.
  using Dancer = std::array<forms::Control*, PoseCount>;
  // A direction that can be called: its prompt box, its key, its call word and its pose.
  struct Direction {
    forms::Control* box;
    int key;
    const char* word;
    Pose pose;
  };

  // The dance floor, the dancers, the panels and the choice of dancer.
  void Form_Load();
  void Exit_Click();
  void About_Click();
  void AboutFrame_Click();
  void AboutImage_Click(int index);
  void AboutTimer_Timer();
  void HelpPage_Click(const char* text);
  void HelperLabel_Click();
  void Select_Click(forms::MenuItem& item, forms::Control& frame);
  void normalReset();
  void mistakePose();
  void showPose(Pose pose);
  void strikePose(Pose pose);
  void bindFloor();

  // Challenge play.
  void Command1_Click();
  void Timer1_Timer();
  void Picture_KeyDown(const Direction& direction, int code);
  void XNEWtimer_Timer();
  void Countdown_Timer();
  void CountdownAlarm_Timer();
  void SpecialTimer_Timer();
  void Ender_Timer();
  void PointsTimer_Timer();
  void greenLit();
  void hidePromptBoxes();
  void enableGameMenus(bool enabled);
  void bindChallenge();

  // Levels, pace and rewards.
  void LevelTimer_Timer();
  void Ready_Click();
  void bindLevels();

  // Modes and unlock codes.
  void InsertCode_Click();
  void Command2_Click();
  void GameMode_Click();
  void DanceShowMode_Click();
  void FreeDanceMode_Click();
  void Timer2_Timer();
  void DanceShowTimer_Timer();
  void DanceShowTimer2_Timer();
  void Picture6_KeyDown(int code);
  void Picture6_KeyUp(int code);
  void bindModes();

  forms::Window& window;

  forms::Control& GreenLight;  // Shape1 (0)
  forms::Control& RedLight;    // Shape1 (2)
  std::array<Dancer, 3> dancers;
  std::array<Direction, 4> directions;  // Left, Up, Right, Down
};

}  // namespace dance
