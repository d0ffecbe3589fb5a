#include "blocks/squaretrek.h"

namespace blocks {

void Squaretrek::bindBad() {
  BadMove.onTimer = [this] { BadMove_Timer(); };
  BadDown.onTimer = [this] { WanderLeg_Timer(BadDown, 1, 0); };
  BadUp.onTimer = [this] { WanderLeg_Timer(BadUp, -1, 0); };
  BadRightt.onTimer = [this] { WanderLeg_Timer(BadRightt, 0, 1); };
  BadLeftt.onTimer = [this] { WanderLeg_Timer(BadLeftt, 0, -1); };
  Dead1.onTimer = [this] { Dead1_Timer(); };
}

void Squaretrek::placeBad() {
  BadCoord = window.randomDraw(4120);
  Bad.setTop(twips(BadCoord) + 200);
  BadCoord = window.randomDraw(5080);
  Bad.setLeft(twips(BadCoord) + 200);
}

// Near on both axes the bad block steps towards the player's block on the axis drawn first,
// comparing top left corners; otherwise it takes the first step of a wander leg and hands
// over to that leg's timer.
void Squaretrek::BadMove_Timer() {
  const int step = twips(BadStep);
  if (DistanceY < 3600 && DistanceX < 3600) {
    BadChoice = window.randomDraw(2);
    const auto towards = [&](bool vertical) {
      const int player = vertical ? Good.top() : Good.left();
      const int bad = vertical ? Bad.top() : Bad.left();
      if (player == bad) return false;
      const int to = bad + (player > bad ? step : -step);
      if (vertical)
        Bad.setTop(to);
      else
        Bad.setLeft(to);
      return true;
    };
    const bool verticalFirst = BadChoice == 1;
    if (!towards(verticalFirst)) towards(!verticalFirst);
    return;
  }
  BadChoice = window.randomDraw(4);
  forms::Timer* leg = nullptr;
  switch (static_cast<int>(BadChoice)) {
    case 1:
      Bad.setTop(Bad.top() + step);
      leg = &BadDown;
      break;
    case 2:
      Bad.setTop(Bad.top() - step);
      leg = &BadUp;
      break;
    case 3:
      Bad.setLeft(Bad.left() + step);
      leg = &BadRightt;
      break;
    default:
      Bad.setLeft(Bad.left() - step);
      leg = &BadLeftt;
      break;
  }
  BadMove.setEnabled(false);
  leg->setEnabled(true);
}

// The legs share WanderSteps: whichever leg's own tick brings the count to 5 stops, so a
// leg cut short by the pause leaves the next one shorter, and two legs can run at once.
void Squaretrek::WanderLeg_Timer(forms::Timer& self, int down, int right) {
  WanderSteps += 1;
  const int step = twips(BadStep);
  Bad.setTop(Bad.top() + down * step);
  Bad.setLeft(Bad.left() + right * step);
  if (WanderSteps == 5) {
    self.setEnabled(false);
    BadMove.setEnabled(true);
    WanderSteps = 0;
  }
}

// Bounds pull the bad block back one step per tick; both blocks count as 720 x 720 for
// the catch.
void Squaretrek::Dead1_Timer() {
  const int step = twips(BadStep);
  if (Bad.top() > 4320) Bad.setTop(Bad.top() - step);
  if (Bad.left() > 6600) Bad.setLeft(Bad.left() - step);
  if (Bad.top() < 200) Bad.setTop(Bad.top() + step);
  if (Bad.left() < 200) Bad.setLeft(Bad.left() + step);

  GoodCentreY = Good.top() + 360;
  BadCentreY = Bad.top() + 360;
  GoodCentreX = Good.left() + 360;
  BadCentreX = Bad.left() + 360;
  DistanceY = GoodCentreY > BadCentreY ? GoodCentreY - BadCentreY : BadCentreY - GoodCentreY;
  DistanceX = GoodCentreX > BadCentreX ? GoodCentreX - BadCentreX : BadCentreX - GoodCentreX;

  if (Bad.top() + 720 > Good.top() && Good.top() + 720 > Bad.top() &&
      Bad.left() + 720 > Good.left() && Good.left() + 720 > Bad.left()) {
    Good.setTop(200);
    Good.setLeft(200);
    placeBad();
    for (auto& block : Block) block.setVisible(true);
    Warning.setCaption(
        "You've been caught by the bad guy!  Now you have to get all ten blocks again to beat "
        "this level!");
  } else {
    Warning.setCaption("");
  }
}

}  // namespace blocks
