#include "adventure/saurtrek.h"

namespace adventure {

void Saurtrek::bindOutdoorTalk() {
  Dude.onClick = [this] { Dude_Click(); };
  const struct {
    forms::Control& question;
    const char* answer;
  } questions[] = {
      {Command5, "Hey, I'm just a fightin' dude!  I can teach you some fightin' skills, too!"},
      {Command40,
       "Fighters like me have ta make sure none of the more ferocious dinosaurs hurt the good "
       "folks of Thyree."},
      {Command6, "I'll train ya in fightin' skills, but I don't train inexperienced fighters."},
  };
  for (const auto& q : questions) {
    const std::string answer = q.answer;
    q.question.onClick = [this, answer] { DudeQuestion_Click(answer); };
  }
  Traveler1.onClick = [this] { Traveler1_Click(); };
  Traveler2.onClick = [this] { Traveler2_Click(); };
  InjuredEddie.onClick = [this] { InjuredEddie_Click(); };
  SellToEddie.onClick = [this] { SellToEddie_Click(); };
  GiveToEddie.onClick = [this] { GiveToEddie_Click(); };
  NPCWally.onClick = [this] { NPCWally_Click(); };
  NPCQleni.onClick = [this] { NPCQleni_Click(); };
  Minstrels.onClick = [this] { Minstrels_Click(); };
  const struct {
    forms::Control& picture;
    const char* text;
  } curiosities[] = {
      {Slinky, "You see a wacky plush snake."},
      {Aardvark, "The odd creature snores rather loudly."},
      {Ant, "You see a bunch of ants roaming around."},
      {Fighters, "You see two people really beating up on each other."},
      {Ink, "You see what appears to be a rather plush dinosaur."},
      {Tricery, "You see a serious-looking, yet plush, Triceratops."},
  };
  for (const auto& c : curiosities) {
    const std::string text = c.text;
    c.picture.onClick = [this, text] { Curiosity_Click(text); };
  }
}

// A talk, a robbery or a pick-up outdoors costs a game minute and beeps before it writes.
void Saurtrek::minuteAndBeep() {
  oneGameMinute();
  window.beep();
}

// The speech of whoever the hero meets outdoors.
void Saurtrek::speak(const std::string& text) {
  HiddenCharactert.setVisible(true);
  HiddenCharactert.setCaption(text);
}

void Saurtrek::Dude_Click() {
  minuteAndBeep();
  DudeFrame.setVisible(true);
  speak("How's it goin', dude?");
}

// The answers go into the speech label without showing it: after a robbery has hidden it, an
// open frame's questions write out of sight.
void Saurtrek::DudeQuestion_Click(const std::string& answer) {
  minuteAndBeep();
  HiddenCharactert.setCaption(answer);
}

// A traveller talks once per meeting; the resolver enables him again at the next step.
void Saurtrek::Traveler1_Click() {
  minuteAndBeep();
  Roll = window.randomDraw(3);
  if (Roll == 1)
    speak("Hey there, fellow traveler!");
  else if (Roll == 2)
    speak(Kills > 69 ? "HLot of dinosaurs around here these days, eh?"
                     : "How's it going with you?");
  else
    speak("If you get injured far away from Thyree, take a dip in the Healing Pond at " +
          PondSouth.text() + " south and " + PondEast.text() + " east.");
  Traveler1.setEnabled(false);
}

// Q'leni never gets the apple.
void Saurtrek::Traveler2_Click() {
  minuteAndBeep();
  Roll = window.randomDraw(4);
  if (Roll == 1) {
    speak(Kills > 67 ? "There's a lot more dangerous dinosaurs around here nowadays."
                     : "How do you do?");
  } else if (Roll == 2) {
    speak(Kills > 76 ? "I just saw a tyrannosaurus!  Be careful!" : "Hey there.");
  } else if (Roll == 3) {
    speak("I like walking outside Thyree...  I guess I just prefer nature to that filthy tavern.");
  } else if (IsQleni == 1) {
    speak("Hey.");
  } else {
    speak("Hey, traveler. Why don't you take this apple for a snack?");
    Apples += 1;
    AppleUse.setVisible(true);
    showMessage("You take the apple and thank the kind traveler.");
  }
  Traveler2.setEnabled(false);
}

// He can be asked again as long as no potion has changed hands.
void Saurtrek::InjuredEddie_Click() {
  minuteAndBeep();
  if (HealthPotions > 0) {
    speak("I see you have a health potion!  I need it badly!  I'll buy it for $50!");
    SellToEddie.setVisible(true);
    GiveToEddie.setVisible(true);
  } else {
    speak(
        "Due to injuries, I can't make it to Thyree!  Please bring me a health potion...  I'll "
        "reward you if you do!");
  }
}

void Saurtrek::SellToEddie_Click() {
  minuteAndBeep();
  EddieOutcome = 1;
  Cash += 50;
  HiddenCharactert.setCaption("Thanks!  Here's your cash!");
  handOverPotion("The man gives you $50.  You now have ");
}

// The gift brings nothing but thanks.
void Saurtrek::GiveToEddie_Click() {
  minuteAndBeep();
  EddieOutcome = 2;
  if (IsLozoi == 1) HiddenCharactert.setCaption("Thank you so much, my good man!");
  if (IsNikola == 1) HiddenCharactert.setCaption("Thank you so much, m' lady!");
  if (IsQleni == 1) HiddenCharactert.setCaption("Thank you so much, miss!");
  if (IsWally == 1) HiddenCharactert.setCaption("Thank you so much, sir!");
  PotionsGiven += 1;
  handOverPotion("You give the man a health potion.  You now have ");
}

// The man stays in view, disabled, until the next step, and the resolver never shows him again.
void Saurtrek::handOverPotion(const std::string& message) {
  HealthPotions -= 1;
  if (HealthPotions == 0) HealthPotionUse.setVisible(false);
  showMessage(message + HealthPotions.text() + " health potions.");
  SellToEddie.setVisible(false);
  GiveToEddie.setVisible(false);
  InjuredEddie.setEnabled(false);
}

// Wally never meets himself.
void Saurtrek::NPCWally_Click() {
  minuteAndBeep();
  if (IsLozoi == 1) speak("Hey there, Lozoi!  Nice to see a fellow hero around!");
  if (IsNikola == 1) speak("Hello, Nikola!");
  if (IsQleni == 1)
    speak("Watch your step around my town, Q'leni!  I'd rather you steer clear of my tavern, too!");
}

void Saurtrek::NPCQleni_Click() {
  minuteAndBeep();
  showMessage("Q'leni laughs at you and runs off.");
  NPCQleni.setVisible(false);
  HiddenCharactert.setCaption("");
  HiddenCharactert.setVisible(false);
}

// They teach the flute only while it is carried, that is while its Inventory item shows.
void Saurtrek::Minstrels_Click() {
  minuteAndBeep();
  if (CanPlayFlute > 0) {
    speak("Have you been playing the flute lately?");
  } else if (FluteUse.visible()) {
    speak("Hey there!  We'll teach you how to play your flute!");
    showMessage("You now know how to play the flute.");
    CanPlayFlute = 1;
  } else {
    speak("Hey there!  Hope you enjoy the show!");
    showMessage("The four men burst into song and you stand and listen intently.");
  }
}

// Looking costs no time and makes no sound.
void Saurtrek::Curiosity_Click(const std::string& text) {
  showMessage(text);
}

}  // namespace adventure
