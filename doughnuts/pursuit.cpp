#include "doughnuts/glazeberry.h"

#include <algorithm>
#include <string>

namespace doughnuts {

void Glazeberry::bindPursuit() {
  BadMover.onTimer = [this] { BadMover_Timer(); };
  BadMoverU.onTimer = [this] { BadMoverStep_Timer(BadMoverU, Direction::Up); };
  BadMoverL.onTimer = [this] { BadMoverStep_Timer(BadMoverL, Direction::Left); };
  BadMoverR.onTimer = [this] { BadMoverStep_Timer(BadMoverR, Direction::Right); };
  BadMoverD.onTimer = [this] { BadMoverStep_Timer(BadMoverD, Direction::Down); };
}

// A step hands over to a one-shot step timer and leaves BadMover off until it has run. The
// two step-less endings differ: the row chase in the player's own column stops the pursuit
// until the next key press, the column chase tries again one interval later.
void Glazeberry::BadMover_Timer() {
  Label6.setCaption(std::to_string(BadMover.interval()));
  BadMover.setInterval(std::max(BadMover.interval() - 1, 300));
  BadMover.setEnabled(false);
  scan(Bad1, BadCell);

  const std::optional<int> column = playerColumn();
  if (column) {
    Coin = window.randomDraw(2);
    if (Coin == 1) {
      if (*column == 0) return BadMoverL.setEnabled(true);
      if (*column == 5) return BadMoverR.setEnabled(true);
      for (int c = 0; c < *column; ++c)
        if (badInColumn(c)) return BadMoverR.setEnabled(true);
      for (int c = *column + 1; c < 6; ++c)
        if (badInColumn(c)) return BadMoverL.setEnabled(true);
      return;
    }
  }

  const std::optional<int> row = playerRow();
  if (row == 0) return BadMoverU.setEnabled(true);
  if (row == 3) return BadMoverD.setEnabled(true);
  if (row) {
    for (int r = 0; r < *row; ++r)
      if (badInRow(r)) return BadMoverD.setEnabled(true);
    for (int r = *row + 1; r < 4; ++r)
      if (badInRow(r)) return BadMoverU.setEnabled(true);
  }
  BadMover.setEnabled(true);
}

// BadCell is the cell the latest scan left; 24 (no cell) shows no element.
void Glazeberry::BadMoverStep_Timer(forms::Timer& self, Direction direction) {
  hideAll(Bad1);
  for (int cell = 0; cell < kCells; ++cell)
    if (BadCell == cell) Bad1[neighbour(cell, direction)].setVisible(true);
  BadCell = 24;
  self.setEnabled(false);
  BadMover.setEnabled(true);
}

}  // namespace doughnuts
