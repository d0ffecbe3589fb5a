/*
 * Plays the opening and handles Exit. Loading zeroes the score, the best score and the title
 * counter; each tick of TitleTimer then advances the counter by one scene, and the fourth brings
 * up the start button and the menus.
 */
#include "anvils/dropwatch.h"

namespace anvils {

void Dropwatch::bindTitle() {
  window.onLoad = [this] { Form_Load(); };
  TitleTimer.onTimer = [this] { TitleTimer_Timer(); };
  Exit.onClick = [this] { Exit_Click(); };
}

void Dropwatch::Form_Load() {
  Score = 0;
  TitleStep = 0;
  BestScore = 0;
}

// The timer is never switched off: from the fifth tick on it only counts.
void Dropwatch::TitleTimer_Timer() {
  TitleStep += 1;
  if (TitleStep == 1) {
    Title1.setVisible(true);
    // Set once here, this interval also spaces the later scenes.
    TitleTimer.setInterval(2500);
  } else if (TitleStep == 2) {
    Title1.setVisible(false);
  } else if (TitleStep == 3) {
    Title3.setVisible(true);
  } else if (TitleStep == 4) {
    Title3.setVisible(false);
    StartGameButton.setVisible(true);
    File.setVisible(true);
    GameHelp.setVisible(true);
    NewGame.setEnabled(true);
    PointsImage.setVisible(true);
    Label1.setVisible(true);
  }
}

void Dropwatch::Exit_Click() {
  window.end();
}

}  // namespace anvils
