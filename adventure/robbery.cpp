/*
 * Settles one robbery attempt per click on Rob. The click first spends its minute and clears the
 * old speech, then looks at each possible victim in a fixed order and acts on those whose pictures
 * are visible. Except for the injured man, a draw is set against RobbingSkill, and robbed or
 * robberyFailed then keeps the record.
 */
#include "adventure/saurtrek.h"

namespace adventure {

void Saurtrek::bindRobbery() {
  Rob.onClick = [this] { Rob_Click(); };
}

// The resolver shows at most one of the targets. The loot is drawn only on success and the
// damage only on failure, each after the success draw.
void Saurtrek::Rob_Click() {
  minuteAndBeep();
  Rob.setVisible(false);
  HiddenCharactert.setCaption("");
  HiddenCharactert.setVisible(false);

  // No draw is made here. The man stays in view but is disabled, and Rob stays hidden.
  if (InjuredEddie.visible()) {
    robbed(100);
    speak("Aaaaugghh!  I can't believe it!  Thief!");
    InjuredEddie.setEnabled(false);
    EddieOutcome = 3;
    showMessage("You steal $100 from the injured man.");
  }
  for (forms::Control* traveler : {&Traveler1, &Traveler2}) {
    if (!traveler->visible()) continue;
    Roll = window.randomDraw(50);
    // The draw must be strictly below the skill: at skill 11 a draw of 10 succeeds and 11 fails.
    if (Roll < RobbingSkill) {
      Roll2 = window.randomDraw(4);
      robbed(Roll2);
      showMessage("You successfully robbed the traveler, who runs away as you count out $" +
                  Roll2.text() + " in loot.");
    } else {
      robberyFailed();
      showMessage("The robbery failed; the traveler ran away.");
    }
    traveler->setVisible(false);
  }
  if (Dude.visible()) {
    // Wariness works against the skill: at wariness 10 a draw of 5 counts as 15 and needs a skill
    // of at least 16.
    Roll = window.randomDraw(100) + DudeWariness;
    if (Roll < RobbingSkill) {
      Roll2 = window.randomDraw(25);
      robbed(Roll2);
      showMessage("You successfully robbed the dude, who leaves as you count out $" + Roll2.text() +
                  " in loot.");
      Dude.setVisible(false);
      DudeWariness += 10;
    } else {
      robberyFailed();
      showInjury("The robbery failed!  The dude uses his superb fighting skills to beat you down.");
      Roll2 = window.randomDraw(3);
      Health -= Roll2;
      speak("Ha!  That'll teach ya to try and take my money!");
      // The dude has not left, so Rob, hidden at the start of the click, comes back for another
      // try.
      Rob.setVisible(true);
    }
  }
  if (NPCWally.visible()) {
    Roll = window.randomDraw(50);
    if (Roll < RobbingSkill) {
      Roll2 = window.randomDraw(101);
      // Roll2 holds only the part above $99, so the message must add 99 again: a draw of 41 pays
      // $140.
      robbed(Roll2 + 99);
      showMessage("You successfully robbed rich ol' Wally, who leaves as you count out $" +
                  forms::formatNumber(Roll2 + 99) + " in loot.");
      NPCWally.setVisible(false);
    } else {
      robberyFailed();
      showInjury("Not only did the the robbery fail, but Wally gave you beatin's!");
      Roll2 = window.randomDraw(2);
      Health -= Roll2;
      speak("Don't mess with me!");
      Rob.setVisible(true);
    }
  }
}

void Saurtrek::robbed(double loot) {
  Cash += loot;
  Robberies += 1;
  Crimes += 1;
  RobbingSkill += 1;
}

// Cash, Crimes and RobbingSkill stay untouched, so a failure teaches nothing.
void Saurtrek::robberyFailed() {
  FailedRobberies += 1;
  Beatings += 1;
}

}  // namespace adventure
