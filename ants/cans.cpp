/*
 * Drops spray cans on the field and hands out sprays when one is clicked in time. The timer
 * decides when and where a can shows. A click adds a random bonus to the matching stock, hides the
 * can so that it pays only once, and reports the gain.
 */
#include "ants/swarmstop.h"

namespace ants {

void Swarmstop::bindCans() {
  MoreCansTimer.onTimer = [this] { MoreCansTimer_Timer(); };
  for (forms::Control* can : regularCans) can->onClick = [this, can] { RCan_Click(*can); };
  for (forms::Control* can : superCans) can->onClick = [this, can] { SCan_Click(*can); };
}

// Every fifth tick drops a can, regular 2 times in 3, in one of the four slots; the next
// tick takes it away again.
void Swarmstop::MoreCansTimer_Timer() {
  MoreCansTicks += 1;
  for (forms::Control* can : regularCans) can->setVisible(false);
  for (forms::Control* can : superCans) can->setVisible(false);
  if (MoreCansTicks != 5) return;
  MoreCansTicks = 0;
  CanDraw = window.randomDraw(12);
  const int draw = static_cast<int>(CanDraw);
  // Draws 1 to 4 and 5 to 8 share the regular slots, so 6 gives 5 % 4 = 1, the second can; 9 to 12
  // become super slots 0 to 3.
  if (draw <= 8)
    regularCans[(draw - 1) % 4]->setVisible(true);
  else
    superCans[draw - 9]->setVisible(true);
}

void Swarmstop::RCan_Click(forms::Control& can) {
  window.beep();
  CanBonus = window.randomDraw(13);
  // The draw of 1 to 13 makes this 8 to 20 sprays.
  RegularSprays += CanBonus + 7;
  can.setVisible(false);
  Info.setCaption("You have " + forms::formatNumber(CanBonus + 7) + " more Regular Bug Sprays!");
}

void Swarmstop::SCan_Click(forms::Control& can) {
  window.beep();
  CanBonus = window.randomDraw(10);
  SuperSprays += CanBonus;
  can.setVisible(false);
  Info.setCaption("You have " + CanBonus.text() + " more Super Bug Sprays!");
}

}  // namespace ants
