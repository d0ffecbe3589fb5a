/*
 * Fills one shared help panel with one of three fixed texts. bindHelp has to run first; after
 * that, each htp button hands its own page to htp_Click, which shows HelpFrame and sets HelpLabel,
 * and Command1_Click hides the frame and blanks the label. Exit_Click is separate and ends the
 * window.
 */
#include "trash/binsweep.h"

namespace trash {

namespace {
const char* const kRecyclingPage =
    "Rubbish is falling from the sky!  Using the arrow keys to move your trash can, try to "
    "collect falling garbage.  Once you have a load of trash, mosey on over to the recycling "
    "bin to recycle it.  You don't have to take each piece of trash there one at a time, but "
    "once your garbage can has ten pieces of rubbish inside it, it won't be able to hold "
    "anything else until you get rid of the trash.";
const char* const kMoneyGamePage =
    "In the Money Game Mode, the timer starts out at 60, and your goal is to get as much money "
    "as possible before the tiemr runs out.    The amount of money you get for each recycled "
    "unit of trash varies.  Check the recycle bin to see how much cash per unit it pays at any "
    "given time.  Occasionally, you can also get money from the mystery boxes.";
const char* const kWasteCleanerPage =
    "In the Watse Cleaner Game, the timer starts out at 30.  Your goal is to clean up as much "
    "waste as possible.  There's no cash value for recycling and no mystery boxes to get in "
    "your way.  Recycling for the fun of it, not for cash rewards, is the object of this game.";
}  // namespace

void Binsweep::bindHelp() {
  // The handlers keep a raw this pointer, so the Binsweep object must stay at the same address and
  // outlive any click.
  Exit.onClick = [this] { Exit_Click(); };
  // Button numbers do not follow page order: htp3 opens the recycling text, htp1 the money game
  // and htp2 the waste cleaner.
  htp3.onClick = [this] { htp_Click(kRecyclingPage); };
  htp1.onClick = [this] { htp_Click(kMoneyGamePage); };
  htp2.onClick = [this] { htp_Click(kWasteCleanerPage); };
  Command1.onClick = [this] { Command1_Click(); };
}

void Binsweep::Exit_Click() {
  window.end();
}

// The panel stops nothing: a game under way goes on behind it.
void Binsweep::htp_Click(const char* page) {
  HelpFrame.setVisible(true);
  // With the panel already open, another page just replaces the text.
  HelpLabel.setCaption(page);
}

void Binsweep::Command1_Click() {
  HelpFrame.setVisible(false);
  HelpLabel.setCaption("");
}

}  // namespace trash
