/*
 * Lets the player choose a spray can and spend sprays on ants or on the ground. Either kind of
 * click takes one spray from the stock that selectedStock returns, or only shows a message when
 * that stock is empty. A kill also rewinds the lane and stops its timer, which frees the lane for
 * another spawn.
 */
#include "ants/swarmstop.h"

namespace ants {

namespace {
const char* const kNoSprays = "You have no more sprays left with that spray can.";
}

void Swarmstop::bindSpraying() {
  Image1.onClick = [this] { Image1_Click(); };
  Image2.onClick = [this] { Image2_Click(); };
  SpraysLeftTimer.onTimer = [this] { SpraysLeftTimer_Timer(); };
  for (Lane& lane : lanes)
    for (forms::Control* picture : lane.steps)
      picture->onClick = [this, &lane, picture] { AntStep_Click(lane, *picture); };
  Picture1.onClick = [this] { Picture1_Click(); };
}

// Returns a reference, so that lowering the result lowers the stock itself. A selection other than
// 2 counts as regular.
forms::Value& Swarmstop::selectedStock() {
  return SelectedSpray == 2 ? SuperSprays : RegularSprays;
}

void Swarmstop::Image1_Click() {
  // An empty can cannot be selected, but a selected can may run empty and stay selected, which is
  // why the spraying clicks check the stock again.
  if (RegularSprays > 0) {
    selectRegular();
  } else {
    window.beep();
  }
}

void Swarmstop::Image2_Click() {
  if (SuperSprays > 0) {
    SelectedSpray = 2;
    SelectedSpraySuper.setVisible(true);
    SelectedSprayRegular.setVisible(false);
  } else {
    window.beep();
  }
}

void Swarmstop::SpraysLeftTimer_Timer() {
  RegularSpraysLeft.setCaption(RegularSprays, " sprays left");
  SuperSpraysLeft.setCaption(SuperSprays, " sprays left");
}

// A red ant dies from one super spray or from its second regular one; the first regular
// spray leaves the message line as it was.
void Swarmstop::AntStep_Click(Lane& lane, forms::Control& picture) {
  forms::Value& stock = selectedStock();
  if (stock < 1) {
    Info.setCaption(kNoSprays);
    return;
  }
  stock -= 1;
  // The pointer is null in a black lane, whose ant dies from one spray of either kind.
  if (lane.redHits) {
    if (SelectedSpray != 2) {
      *lane.redHits += 1;
      if (*lane.redHits < 2) return;
    }
    *lane.redHits = 0;
  }
  AntsKilled += 1;
  Info.setCaption("You killed an ant!");
  picture.setVisible(false);
  lane.step = 0;
  lane.timer.setEnabled(false);
}

void Swarmstop::Picture1_Click() {
  forms::Value& stock = selectedStock();
  if (stock < 1) {
    Info.setCaption(kNoSprays);
    return;
  }
  stock -= 1;
  Info.setCaption(
      "You sprayed the ground, missing any ants.  Be sure to aim carefully with the spray can "
      "nozzle!");
}

}  // namespace ants
