/*
 * Runs the talk with the hermit outside town. A click on the hut can bring him out, a click on him
 * opens the question panel, and the questions write their answers into velkoralabel. They all go
 * through HermitQuestion_Click, so asking costs a game minute; two of the answers also depend on
 * the kill counts.
 */
#include "adventure/saurtrek.h"

namespace adventure {

void Saurtrek::bindHermit() {
  VelkoraHut.onClick = [this] { VelkoraHut_Click(); };
  Velkora.onClick = [this] { Velkora_Click(); };
  const struct {
    forms::Control& question;
    const char* answer;
  } questions[] = {
      {Command31,
       "Hey there!  My name is Velkora.  I live in this little hut outside of town so I can be "
       "closer to the many dinosaur species around these parts."},
      {Command32,
       "Most dinosaurs have been extinct for many years, except the ones around here!  I've seen "
       "many different dinosaurs from different time periods all living together."},
      {Command33,
       "The procompsugnathus is a small dinosaur, but that doesn't mean it can't hurt you!  They "
       "attack people occassionally, but mostly mind their own business."},
      {Command34,
       "Velociraptors are fierce dinosaurs that mainly come out at night.  You won't find any "
       "unless you travel at least five minutes out of Thyree."},
      {Command35,
       "Many kinds of dinosaurs won't attack you, but that doesn't mean that they won't fight "
       "back aggresively if you attack them!"},
      {Command36,
       "If you defeat a dinosaur in battle, you will receive money...  I don't really know why, "
       "but that's what happens in these parts."},
  };
  for (const auto& q : questions) {
    // The handler runs long after bindHermit has returned and its table is gone, so it captures
    // its own copy of the answer.
    const std::string answer = q.answer;
    q.question.onClick = [this, answer] { HermitQuestion_Click(answer); };
  }
  Command37.onClick = [this] { Command37_Click(); };
  Command41.onClick = [this] { Command41_Click(); };
}

// The hermit sleeps in his hut until 10 AM and comes out for the rest of the morning (the
// 12 AM hour after midnight included); after noon he already stands outside.
void Saurtrek::VelkoraHut_Click() {
  // With the hermit already outside, the hut only clears his last words; no minute passes and
  // nothing beeps.
  if (Velkora.visible()) {
    HiddenCharactert.setCaption("");
    return;
  }
  if (IsPM == 1) return;
  minuteAndBeep();
  if (Hour < 10) {
    speak("I'm sleeping, come back later!");
    return;
  }
  speak("Good morning!");
  Velkora.setVisible(true);
  showMessage("Velkora emerges from his hut.");
}

void Saurtrek::Velkora_Click() {
  minuteAndBeep();
  Velkorat.setVisible(true);
  // Both the outdoor speech and the last answer are emptied, so the panel opens without text from
  // an earlier talk.
  HiddenCharactert.setCaption("");
  velkoralabel.setCaption("");
}

void Saurtrek::HermitQuestion_Click(const std::string& answer) {
  minuteAndBeep();
  velkoralabel.setCaption(answer);
}

// The later texts follow all the dinosaurs killed, each true test replacing the one before.
void Saurtrek::Command37_Click() {
  // The plain answer goes first and spends the one minute; the tests below only rewrite the label.
  // With 100 kills the first two are true and the second text stays. The same bounds add draws in
  // Others_Timer, where 100 kills make the last tyrannosaur draw 1 in 25 instead of 1 in 100, up
  // to 75 squares out.
  HermitQuestion_Click(
      "Tyrannosaurs are huge, fearsome dinosaurs.  They are more dangerous than any other "
      "dinosaur.  However, you usually won't find them near Thyree.");
  if (Kills > 74)
    velkoralabel.setCaption("There seem to be a lot more tyrannosaurs around these parts.");
  if (Kills > 99)
    velkoralabel.setCaption("The tyrannosaur population is really increasing these days.");
  if (Kills > 124)
    velkoralabel.setCaption(
        "There's so many tyrannosaurs around here!  Most people are getting too scared to go "
        "anywhere!");
}

// The later texts follow the stegosaurs killed, each true test replacing the one before.
void Saurtrek::Command41_Click() {
  // The texts match the draws in Others_Timer, whose ranges grow by one with each stegosaurus
  // killed: after 20 kills the last draw in their home area is 1 in 26 instead of 1 in 6.
  HermitQuestion_Click(
      "The stegosaurus is a peaceful herbivore, but they can inflict quite a bit of damage on "
      "attackers.  Stegosaurs are quite common from 10-25 South and 0-10 West.");
  if (StegosaurKills > 9)
    velkoralabel.setCaption(
        "Stegosaurs seem a little rarer these days...  I think people may be hunting them...");
  if (StegosaurKills > 19)
    velkoralabel.setCaption(
        "I'm getting concerned about the stegosaur population...  They aren't very common around "
        "here anymore.");
  if (StegosaurKills > 29)
    velkoralabel.setCaption(
        "I think there ahould be new laws preventing the hunting of stegosaurs...  These peaceful "
        "dinosaurs will be extinct if people don't leave them alone.");
}

}  // namespace adventure
