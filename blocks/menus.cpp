#include "blocks/squaretrek.h"

namespace blocks {

void Squaretrek::bindMenus() {
  htp1.onClick = [this] {
    htp_Click(
        "Use the directional controls to move your Blue Block around the playing space.  Your "
        "goal is to collect all the purple blocks in each level.  If the Bad Block touches you, "
        "you'll have to start the level over again.");
  };
  htp2.onClick = [this] {
    htp_Click(
        "If you touch the teleportation box in the lower right corner, you'll be teleported back "
        "to the top right corner.");
  };
  htp3.onClick = [this] {
    htp_Click(
        "When you successfully complete a level, you will be given one more speed boost.  You "
        "can press enter to use a speed boost for a brief speed burst.");
  };
  InfoDone.onClick = [this] { InfoDone_Click(); };
  Pause.onClick = [this] { Pause_Click(); };
  Exit.onClick = [this] { Exit_Click(); };
}

// The info panel lies over everything but pauses nothing.
void Squaretrek::htp_Click(const char* page) {
  InfoFrame.setVisible(true);
  InfoFrameLabel.setCaption(page);
}

void Squaretrek::InfoDone_Click() {
  InfoFrameLabel.setCaption("");
  InfoFrame.setVisible(false);
}

// The check mark holds the pause. Only the bad block's timers and the keys stop; resuming
// restarts the chase alone, so a wander leg cut short is not taken up again.
void Squaretrek::Pause_Click() {
  if (Pause.checked()) {
    Picture1.setEnabled(true);
    BadMove.setEnabled(true);
    Pause.setChecked(false);
  } else {
    Picture1.setEnabled(false);
    BadMove.setEnabled(false);
    Pause.setChecked(true);
    for (forms::Timer* leg : {&BadDown, &BadUp, &BadRightt, &BadLeftt}) leg->setEnabled(false);
  }
}

void Squaretrek::Exit_Click() {
  window.end();
}

}  // namespace blocks
