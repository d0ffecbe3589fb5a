#include "blocks/squaretrek.h"
#include "forms/key_codes.h"

namespace blocks {

void Squaretrek::bindPlayer() {
  Picture1.onKeyDown = [this](int code) { Picture1_KeyDown(code); };
  SBTimer.onTimer = [this] { SBTimer_Timer(); };
  WarpTimer.onTimer = [this] { WarpTimer_Timer(); };
}

// The bounds are applied before the move, so a press can leave the block one step past a
// bound; the next press of any key pulls it back first.
void Squaretrek::Picture1_KeyDown(int code) {
  if (Good.top() > 4250) Good.setTop(4250);
  if (Good.left() > 6530) Good.setLeft(6530);
  if (Good.top() < 200) Good.setTop(200);
  if (Good.left() < 200) Good.setLeft(200);

  const int step = twips(PlayerStep);
  switch (code) {
    case forms::keys::kLeft:
      Good.setLeft(Good.left() - step);
      break;
    case forms::keys::kUp:
      Good.setTop(Good.top() - step);
      break;
    case forms::keys::kRight:
      Good.setLeft(Good.left() + step);
      break;
    case forms::keys::kDown:
      Good.setTop(Good.top() + step);
      break;
    default:
      break;
  }

  if (code == forms::keys::kReturn && SpeedBoosts > 0 && !SBTimer.enabled()) {
    SpeedBoosts -= 1;
    SBTimer.setEnabled(true);
    SBLabel.setCaption("Speed Boosts: " + SpeedBoosts.text());
    PlayerStep += 20;
    InfoLabel.setCaption("You're speedin' now!");
  }
}

// A boost gives 20 and its end takes back only 15, so every boost leaves the step longer.
void Squaretrek::SBTimer_Timer() {
  PlayerStep -= 15;
  SBTimer.setEnabled(false);
  InfoLabel.setCaption("");
}

// The box counts as 1080 x 1080 and a block as 720 x 720; the player's block is tested first.
void Squaretrek::WarpTimer_Timer() {
  for (forms::Control* block : {&Good, &Bad}) {
    if (Warp11.top() + 1080 > block->top() && block->top() + 720 > Warp11.top() &&
        Warp11.left() + 1080 > block->left() && block->left() + 720 > Warp11.left()) {
      block->setTop(200);
      block->setLeft(200);
    }
  }
}

}  // namespace blocks
