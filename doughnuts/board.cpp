#include "doughnuts/glazeberry.h"

namespace doughnuts {

namespace {
constexpr int kColumns = 6;
constexpr int kRows = 4;
}  // namespace

// With no element visible the value keeps what it held: empty, 100 or 24.
void Glazeberry::scan(const Sprites& sprites, forms::Value& into) {
  int cell = 0;
  for (const forms::Control& sprite : sprites) {
    if (sprite.visible()) into = cell;
    ++cell;
  }
}

// A step that would leave the board stays on the cell; rows never wrap.
int Glazeberry::neighbour(int cell, Direction direction) {
  const int row = cell / kColumns;
  const int column = cell % kColumns;
  switch (direction) {
    case Direction::Up:
      return row > 0 ? cell - kColumns : cell;
    case Direction::Down:
      return row < kRows - 1 ? cell + kColumns : cell;
    case Direction::Left:
      return column > 0 ? cell - 1 : cell;
    case Direction::Right:
      return column < kColumns - 1 ? cell + 1 : cell;
  }
  return cell;
}

void Glazeberry::hideAll(const Sprites& sprites) {
  for (auto& sprite : sprites) sprite.setVisible(false);
}

// An empty PlayerCell reads as cell 0; 100 lies in no column and no row.
std::optional<int> Glazeberry::playerColumn() const {
  for (int column = 0; column < kColumns; ++column)
    for (int row = 0; row < kRows; ++row)
      if (PlayerCell == row * kColumns + column) return column;
  return std::nullopt;
}

std::optional<int> Glazeberry::playerRow() const {
  for (int cell = 0; cell < kCells; ++cell)
    if (PlayerCell == cell) return cell / kColumns;
  return std::nullopt;
}

bool Glazeberry::badInColumn(int column) const {
  for (int row = 0; row < kRows; ++row)
    if (Bad1[row * kColumns + column].visible()) return true;
  return false;
}

bool Glazeberry::badInRow(int row) const {
  for (int column = 0; column < kColumns; ++column)
    if (Bad1[row * kColumns + column].visible()) return true;
  return false;
}

}  // namespace doughnuts
