#include "doughnuts/glazeberry.h"

#include <cmath>
#include <string>

namespace doughnuts {

void Glazeberry::bindDoughnuts() {
  RegularTimer.onTimer = [this] { RegularTimer_Timer(); };
  SprinkledTimer.onTimer = [this] { SprinkledTimer_Timer(); };
  GetDougnuts.onTimer = [this] { GetDougnuts_Timer(); };
}

void Glazeberry::RegularTimer_Timer() {
  RegularCell = window.randomDraw(kCells) - 1;
  hideAll(Regular);
  Regular[static_cast<int>(RegularCell)].setVisible(true);
}

// The cell is drawn every second, whether the doughnut shows or not.
void Glazeberry::SprinkledTimer_Timer() {
  SprinkledCell = window.randomDraw(kCells) - 1;
  hideAll(Sprinkled);
  SprinkleRoll = window.randomDraw(5);
  if (SprinkleRoll == 1) Sprinkled[static_cast<int>(SprinkledCell)].setVisible(true);
}

void Glazeberry::GetDougnuts_Timer() {
  // A praise window that holds overwrites the blank line, so the praise shows while the
  // score stays inside it; the score rises by at most 4 a tick and cannot jump over one.
  static const struct {
    int above;
    int below;
    const char* praise;
  } windows[] = {{24, 29, "Good show!"},  {49, 54, "Good show!"},  {74, 79, "Good show!"},
                 {99, 104, "Smashing!"},  {199, 204, "Splendid!"}, {299, 304, "Splendid!"},
                 {399, 404, "Splendid!"}, {499, 504, "Splendid!"}};
  const double points = Points.number();
  if (points > 3) Label1.setCaption("");
  for (const auto& w : windows)
    if (points > w.above && points < w.below) Label1.setCaption(w.praise);

  PointsBefore = Points.number();
  // The cell scan of Good1, which also keeps the hidden eating face on the player's cell.
  // The pickups below leave Good1 as it is, so its visible cells are found here once.
  int players[kCells];
  int playerCount = 0;
  int cell = 0;
  for (const forms::Control& good : Good1) {
    if (good.visible()) {
      players[playerCount++] = cell;
      PlayerCell = cell;
      Eat.setTop(good.top());
      Eat.setLeft(good.left());
    }
    ++cell;
  }
  for (int i = 0; i < playerCount; ++i) {
    const int at = players[i];
    if (!Regular[at].visible()) continue;
    Points += 1;
    Regular[at].setVisible(false);
    window.beep();
    Eat.setTop(Good1[at].top());
    Eat.setLeft(Good1[at].left());
  }
  for (int i = 0; i < playerCount; ++i) {
    const int at = players[i];
    if (!Sprinkled[at].visible()) continue;
    Points += 3;
    Sprinkled[at].setVisible(false);
    window.beep();
  }
  PointsLabel.setCaption(std::to_string(std::lround(Points.number())));
  if (Points != PointsBefore) Eat.setVisible(true);
}

}  // namespace doughnuts
