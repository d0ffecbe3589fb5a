#pragma once

#include <array>

#include "forms/game.h"

namespace beet {

const forms::GameDefinition& definition();

// Whomper: a beet jumps between the nine cells of a board and the player clicks it before
// it jumps again. Binds its window on construction; the handlers then run on its events.
class Whomper : public forms::Game {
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

  forms::Control& Command1;
  forms::Control& Command2;
  forms::Control& Command3;
  forms::Control& Text1;
  forms::Control& Label1;
  forms::Control& Label2;
  forms::Control& Label3;
  forms::Control& Label4;
  forms::Control& Label5;
  forms::Control& Picture11;
  forms::Control& Picture12;
  std::array<forms::Control*, 9> cells;

  forms::Timer& Timer1;
  forms::Timer& Timer2;
  forms::Timer& Timer3;
  forms::Timer& Timer4;
  forms::Timer& Timer5;
  forms::Timer& Timer6;
  forms::Timer& Timer7;

  forms::MenuItem& Start2;
  forms::MenuItem& Exit;
  forms::MenuItem& Easy;
  forms::MenuItem& Medium;
  forms::MenuItem& Hard;
  forms::MenuItem& Rules;

  forms::Value& BeetCell;
  forms::Value& GameArmed;
  forms::Value& Points;
  forms::Value& HitSinceMove;
  forms::Value& BonusDraw;
  forms::Value& BonusHit;
  forms::Value& CheatOn;
  forms::Value& CheatBlink;
};

}  // namespace beet
