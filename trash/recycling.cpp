/*
 * Runs the recycling trip as an animation of eleven timer steps and turns the load into money
 * halfway through. TripStep carries the position between ticks; step 6 calls pay, which empties
 * the can, and step 11 stops the timer. Two further timers redraw the unit price and refresh the
 * total's caption on their own schedule.
 */
#include "trash/binsweep.h"

namespace trash {

void Binsweep::bindRecycling() {
  RecycleTimer.onTimer = [this] { RecycleTimer_Timer(); };
  TrashValueTimer.onTimer = [this] { TrashValueTimer_Timer(); };
  TotalTrashTimer.onTimer = [this] { TotalTrashTimer_Timer(); };
}

void Binsweep::hideTripFrames() {
  for (forms::Control* frame :
       {&CanUp1, &CanUp1F, &CanUp2, &CanUp2F, &CanUp3, &CanUp3F, &CanUp4, &CanUp5, &CanUp6})
    frame->setVisible(false);
}

// The load is read at every step, so a can emptied by New Game during the trip shows the
// empty frames from then on and pays nothing.
void Binsweep::RecycleTimer_Timer() {
  // Locked again on every tick, because a catch in WasteFall_Timer can enable Picture1 in
  // mid-trip.
  Picture1.setEnabled(false);
  TripStep += 1;
  hideTripFrames();
  for (forms::Control& can : Can) can.setVisible(false);
  const bool full = TrashInCan > 9;
  const bool empty = TrashInCan == 0;
  // A load of 10 shows CanUp2F, CanUp3F, CanUp5, CanUp5; a load of 4 shows CanUp2, CanUp3, CanUp4,
  // CanUp5; an empty can stays on CanUp4 at step 4.
  switch (static_cast<int>(TripStep)) {
    case 1:
      (full ? CanUp2F : CanUp2).setVisible(true);
      break;
    case 2:
      (full ? CanUp3F : CanUp3).setVisible(true);
      break;
    case 3:
      (full ? CanUp5 : CanUp4).setVisible(true);
      break;
    case 4:
      (empty ? CanUp4 : CanUp5).setVisible(true);
      break;
    case 5:
      CanUp4.setVisible(true);
      if (!empty) CanUp6.setVisible(true);
      break;
    case 6:
      CanUp4.setVisible(true);
      pay();
      break;
    case 7:
      CanUp3.setVisible(true);
      break;
    case 8:
      CanUp2.setVisible(true);
      break;
    case 9:
      CanUp1.setVisible(true);
      break;
    case 10:
      Can[7].setVisible(true);
      break;
    case 11:
      Can[7].setVisible(true);
      RecycleTimer.setEnabled(false);
      Picture1.setEnabled(true);
      // Back to zero so that the next trip's first tick lands on step 1.
      TripStep = 0;
      break;
    default:
      break;
  }
}

// Each true test writes the cash line over the one before, so the last true one stands.
void Binsweep::pay() {
  // The price is the one in force at this step, not at the trip's start. With TrashValue 4, a load
  // of 10 and 70 cents held, Cents reaches 110 and carries to 1 dollar 10.
  Payout = TrashValue * TrashInCan;
  Cents += Payout;
  if (Cents > 99) {
    Dollars += 1;
    Cents -= 100;
  }
  // Must come before the load is zeroed, or the total would never grow.
  TotalRecycled += TrashInCan;
  TrashInCan = 0;
  Payout = 0;
  CashLabel.setCaption("Cash: $0.00");
  if (Cents > 0 && Cents < 10) CashLabel.setCaption("Cash: $0.0" + Cents.text());
  if (Cents > 9) CashLabel.setCaption("Cash: $0." + Cents.text());
  // Below ten cents a zero is padded in, so 2 dollars and 5 cents reads $2.05.
  if (Dollars > 0 && Cents < 10)
    CashLabel.setCaption("Cash: $" + Dollars.text() + ".0" + Cents.text());
  if (Dollars > 0 && Cents > 9)
    CashLabel.setCaption("Cash: $" + Dollars.text() + "." + Cents.text());
}

void Binsweep::TrashValueTimer_Timer() {
  TrashValue = window.randomDraw(5);
  TrashValueLabel.setCaption("We pay $0.0", TrashValue, " per unit of trash.");
}

void Binsweep::TotalTrashTimer_Timer() {
  TimeTrialLabel.setCaption("Total trash collected: ", TotalRecycled);
}

}  // namespace trash
