#include "forms/key_codes.h"
#include "trash/binsweep.h"

namespace trash {

void Binsweep::bindCan() {
  Picture1.onKeyDown = [this](int code) { Picture1_KeyDown(code); };
  CanMoveTimer.onTimer = [this] { CanMoveTimer_Timer(); };
  CanSpeedTimer.onTimer = [this] { CanSpeedTimer_Timer(); };
  CanFilledPics.onTimer = [this] { CanFilledPics_Timer(); };
  TrashLabelTimer.onTimer = [this] { TrashLabelTimer_Timer(); };
}

void Binsweep::hideCans() {
  for (forms::Control& can : Can) can.setVisible(false);
  for (forms::Control& can : FilledCan) can.setVisible(false);
}

// Every press, a step or not, locks the input: for one step interval at spots 0 to 7, and
// for the whole recycling trip at spot 8.
void Binsweep::Picture1_KeyDown(int code) {
  if (code == forms::keys::kLeft) CanSpot -= 1;
  if (code == forms::keys::kRight) CanSpot += 1;
  if (CanSpot > 8) CanSpot = 8;
  if (CanSpot < 0) CanSpot = 0;
  hideCans();
  const int spot = static_cast<int>(CanSpot);
  if (spot < kSpots) (TrashInCan < 10 ? Can : FilledCan)[spot].setVisible(true);
  if (CanSpot == 8) {
    RecycleTimer.setEnabled(true);
    TripStep = 0;
    Picture1.setEnabled(false);
    CanMoveTimer.setEnabled(false);
    (TrashInCan < 10 ? CanUp1 : CanUp1F).setVisible(true);
    Can[7].setVisible(false);
  } else {
    Picture1.setEnabled(false);
    CanMoveTimer.setEnabled(true);
  }
}

void Binsweep::CanMoveTimer_Timer() {
  CanMoveTimer.setEnabled(false);
  Picture1.setEnabled(true);
}

// Writing the interval a timer already has does not restart its count.
void Binsweep::CanSpeedTimer_Timer() {
  const int delay = MoveDelay < 1 || MoveDelay > 1000 ? 1 : static_cast<int>(MoveDelay);
  CanMoveTimer.setInterval(delay);
  RecycleTimer.setInterval(delay);
}

void Binsweep::CanFilledPics_Timer() {
  if (TrashInCan <= 9) return;
  const int spot = static_cast<int>(CanSpot);
  if (spot >= 0 && spot < kSpots) FilledCan[spot].setVisible(true);
  for (forms::Control& can : Can) can.setVisible(false);
}

void Binsweep::TrashLabelTimer_Timer() {
  TrashLabel.setCaption("Trash: ", TrashInCan);
}

}  // namespace trash
