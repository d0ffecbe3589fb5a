#include "doughnuts/glazeberry.h"
#include "forms/key_codes.h"

namespace doughnuts {

void Glazeberry::bindPlayer() {
  Picture1.onKeyDown = [this](int code) { Picture1_KeyDown(code); };
  Timer1.onTimer = [this] { Timer1_Timer(); };
}

// Every key closes the input lock for 100 ms and re-arms a stopped pursuit, also a key that
// moves nothing; a press while the lock is closed never reaches here.
void Glazeberry::Picture1_KeyDown(int code) {
  BadMover.setEnabled(true);
  Picture1.setEnabled(false);
  Timer1.setEnabled(true);
  Eat.setVisible(false);
  int from = -1;
  for (int cell = kCells - 1; cell >= 0; --cell)
    if (Good1[cell].visible()) from = cell;
  if (from < 0) return;
  int to = from;
  switch (code) {
    case forms::keys::kLeft:
      to = neighbour(from, Direction::Left);
      break;
    case forms::keys::kUp:
      to = neighbour(from, Direction::Up);
      break;
    case forms::keys::kRight:
      to = neighbour(from, Direction::Right);
      break;
    case forms::keys::kDown:
      to = neighbour(from, Direction::Down);
      break;
    default:
      break;
  }
  Good1[from].setVisible(false);
  Good1[to].setVisible(true);
}

void Glazeberry::Timer1_Timer() {
  Timer1.setEnabled(false);
  Picture1.setEnabled(true);
}

}  // namespace doughnuts
