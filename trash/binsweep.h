#pragma once

#include <array>
#include <string>

#include "forms/game.h"
#include "trash/layout_bindings.h"

namespace trash {

// Binsweep: rubbish falls in seven lanes and the player moves a trash can under them with the
// arrow keys, carrying its load to the recycling bin for pay, against a clock of two-second
// ticks. Binds its window on construction; the handlers then run on its events. The key
// receiver Picture1 takes the keys; its Enabled flag is the input lock.
class Binsweep : public forms::Game, private LayoutBindings {
 public:
  explicit Binsweep(forms::Window& window);

 private:
  static constexpr int kLanes = 7;
  static constexpr int kSpots = 8;  // spots 0 to 7 have cans; spot 8 is the trip
  static constexpr int kParked = -620;

  // One lane, 0 to 6 from the left: its piece, its two timers, the plain can of its spot and
  // its two draws.
  struct Lane {
    forms::Control& piece;
    forms::Timer& spawn;
    forms::Timer& fall;
    forms::Control& can;
    forms::Value& draw;
    forms::Value& speed;
  };

  // The window, New Game, the two modes, the clock and the game end.
  void Form_Load();
  void NewGame_Click();
  void resetValues();
  void EndCurrentGame_Click();
  void Normal_Click();
  void TimeTrial_Click();
  void TimeTimer_Timer();
  void TimeBombTimer_Timer();
  void GameOver_Timer();
  void endGame(const std::string& message);
  void bindClock();

  // The falling lanes and the catch.
  void Fall_Timer(Lane& lane);
  void WasteFall_Timer(Lane& lane);
  void bindLanes();

  // The can.
  void Picture1_KeyDown(int code);
  void CanMoveTimer_Timer();
  void CanSpeedTimer_Timer();
  void CanFilledPics_Timer();
  void TrashLabelTimer_Timer();
  void hideCans();
  void bindCan();

  // The recycling trip, the pay, the price and the total.
  void RecycleTimer_Timer();
  void pay();
  void TrashValueTimer_Timer();
  void TotalTrashTimer_Timer();
  void hideTripFrames();
  void bindRecycling();

  // Exit and the help panel.
  void Exit_Click();
  void htp_Click(const char* page);
  void Command1_Click();
  void bindHelp();

  forms::Window& window;

  std::array<Lane, kLanes> lanes;
};

}  // namespace trash
