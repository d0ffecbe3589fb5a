/*
 * Handles Exit, the three levels and the rules panel. A level acts only through the interval of
 * Timer2, which is the time the player has to hit the beet.
 */
#include "beet/whomper.h"

namespace beet {

void Whomper::bindMenus() {
  Command2.onClick = [this] { Exit_Click(); };
  Exit.onClick = [this] { Exit_Click(); };
  Easy.onClick = [this] { Level_Click(Easy, 1200); };
  Medium.onClick = [this] { Level_Click(Medium, 1000); };
  Hard.onClick = [this] { Level_Click(Hard, 800); };
  Rules.onClick = [this] { Rules_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
}

void Whomper::Exit_Click() {
  window.end();
}

void Whomper::Level_Click(forms::MenuItem& item, int period) {
  forms::checkOnly(item, {&Easy, &Medium, &Hard});
  // A shorter period is harder. Starting a round does not set it, so the chosen level carries
  // over.
  Timer2.setInterval(period);
}

void Whomper::Rules_Click() {
  Command1.setEnabled(false);
  Command3.setVisible(true);
}

void Whomper::Command3_Click() {
  Command3.setVisible(false);
  Command1.setEnabled(true);
}

}  // namespace beet
