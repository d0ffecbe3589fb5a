#include "blocks/squaretrek.h"

namespace blocks {

void Squaretrek::bindField() {
  NewGame.onClick = [this] { NewGame_Click(); };
  GettingBlocks.onTimer = [this] { GettingBlocks_Timer(); };
  Leveler.onTimer = [this] { Leveler_Timer(); };
}

// New Game leaves the wander-leg timers, WanderSteps and a pending Leveler alone: a leg
// under way runs on beside the restarted chase.
void Squaretrek::NewGame_Click() {
  InfoFrame.setVisible(false);
  InfoFrameLabel.setCaption("");
  Picture2.setVisible(false);
  PlayerStep = 40;
  BadStep = 60;
  Level = 1;
  SpeedBoosts = 0;
  SBTimer.setEnabled(false);
  InfoLabel.setCaption("");
  Pause.setVisible(true);
  Picture1.setEnabled(true);
  BadMove.setEnabled(true);
  Pause.setChecked(false);
  SBLabel.setCaption("SpeedBoosts: " + SpeedBoosts.text());
  Frame11.setCaption("Level 1");
  NewLayout();
}

void Squaretrek::NewLayout() {
  Good.setTop(200);
  Good.setLeft(200);
  auto placeBlock = [this](forms::Control& block) {
    BlockCoord = window.randomDraw(5520);
    block.setLeft(twips(BlockCoord));
    BlockCoord = window.randomDraw(4440);
    block.setTop(twips(BlockCoord));
  };
  for (int i = 0; i < 5; ++i) placeBlock(Block[i]);
  placeBad();
  for (int i = 5; i < kBlocks; ++i) placeBlock(Block[i]);
  for (auto& block : Block) block.setVisible(true);
}

// The pick-up counts a block as 600 x 480 and the player's block as 720 x 720, a little
// less than they are drawn, so edges that only meet do not count.
void Squaretrek::GettingBlocks_Timer() {
  Frame11.setCaption("Level ", Level);
  for (auto& block : Block) {
    if (block.top() + 480 > Good.top() && Good.top() + 720 > block.top() &&
        block.left() + 600 > Good.left() && Good.left() + 720 > block.left())
      block.setVisible(false);
  }
  bool anyLeft = false;
  for (auto& block : Block) anyLeft = anyLeft || block.visible();
  if (!anyLeft) Leveler.setEnabled(true);
}

void Squaretrek::Leveler_Timer() {
  Level += 1;
  Frame11.setCaption("Level ", Level);
  NewLayout();
  BadStep += 10;
  SpeedBoosts += 1;
  SBLabel.setCaption("Speed Boosts: " + SpeedBoosts.text());
  Leveler.setEnabled(false);
}

}  // namespace blocks
