#include "trash/binsweep.h"

namespace trash {

void Binsweep::bindLanes() {
  for (Lane& lane : lanes) {
    lane.spawn.onTimer = [this, &lane] { Fall_Timer(lane); };
    lane.fall.onTimer = [this, &lane] { WasteFall_Timer(lane); };
  }
}

// Both draws are made on every tick, the start draw first; the piece shows where it stands.
void Binsweep::Fall_Timer(Lane& lane) {
  lane.draw = window.randomDraw(10);
  lane.speed = window.randomDraw(100);
  if (lane.draw == 1 || lane.draw == 4) {
    lane.fall.setEnabled(true);
    lane.spawn.setEnabled(false);
    lane.piece.setVisible(true);
  }
}

// The catch needs only that the input be locked at this tick, whoever locked it: the lock
// window of an earlier tick or the short lock after a can step.
void Binsweep::WasteFall_Timer(Lane& lane) {
  forms::Control& piece = lane.piece;
  piece.setTop(piece.top() + static_cast<int>(lane.speed) + 25);
  if (piece.top() >= 2280) piece.setTop(kParked);
  if (piece.top() > 1200 && piece.top() < 1320 && lane.can.visible()) Picture1.setEnabled(false);
  if (!Picture1.enabled() && lane.can.visible() && piece.top() >= 1320 && piece.top() <= 1400) {
    Picture1.setEnabled(true);
    piece.setTop(kParked);
    lane.spawn.setEnabled(true);
    lane.fall.setEnabled(false);
    TrashInCan += 1;
  }
  if (piece.top() == kParked) {
    piece.setVisible(false);
    lane.spawn.setEnabled(true);
    lane.fall.setEnabled(false);
  }
}

}  // namespace trash
