/*
 * Sells drinks, food, gear, spells, healing and fighting lessons for Cash. A purchase handler
 * spends a game minute first, then checks whether the sale is allowed, and only then takes the
 * money and hands over the goods, so a refused customer still loses the minute. The tavern, the
 * general store and the magic shop each have a shared helper for the sale. The doctor works with a
 * stored quote instead: quoteHealing sets HealingCost, and a later click on complete healing
 * charges it.
 */
#include "adventure/saurtrek.h"

namespace adventure {

namespace {
// Q'leni's refusals at the general store, sharper than everyone else's.
const char* const beOnYourWay =
    "You don't have enough money for that.  If you can't buy anything, please be on your way.";
const char* const pleaseLeave =
    "You don't have enough money for that.  If you can't buy anything, please leave.";
const char* const leaveTheStore =
    "You don't have enough money for that.  If you can't buy anything, please leave the store.";
}  // namespace

// Connects the shop buttons to their handlers. The general store's goods share one handler driven
// by a table, whose rows fill StoreGood in field order. Pointers left off the end of a row stay
// null, which StoreGood_Click takes as having no such step.
void Saurtrek::bindShops() {
  bartender.onClick = [this] { bartender_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
  Command4.onClick = [this] { Command4_Click(); };
  // Only the first sword and the first shield raise a skill; the clippers' menu entry follows
  // the count on the inventory poll's next tick.
  const StoreGood goods[] = {
      {Command9, 20, beOnYourWay, "You buy a watch.", Watches, &WatchUse, &WatchFrame},
      {Command10, 25, beOnYourWay, "You buy a compass.", Compasses, &CompassUse, &CompassFrame},
      {Command11, 2, beOnYourWay, "You buy a bottle of water.", WaterBottles, &WaterBottleUse,
       nullptr, nullptr, "I guess I could spare a bottle of water for a hero.  Here.",
       "You are given a bottle of water."},
      {Command12, 2, pleaseLeave, "You buy a loaf of bread.", Loaves, &LoafUse},
      {Command13, 4, beOnYourWay, "You buy some meat.", MeatPieces, &MeatUse},
      {Command14, 1, leaveTheStore, "You buy an apple.", Apples, &AppleUse, nullptr, nullptr,
       "I guess I could spare an apple for a hero.  Here.", "You are given an apple."},
      {Command38, 55, beOnYourWay, "You buy a sword.", Swords, &SwordUse, nullptr, &OffensiveSkill},
      {Command39, 45, beOnYourWay, "You buy a shield.", Shields, &ShieldUse, nullptr,
       &DefensiveSkill},
      {Command42, 2, beOnYourWay, "You buy figernail clippers", NailClippers},
  };
  // The capture copies the row, because the table is gone when this function returns. The
  // controls, values and menu items the copy refers to belong to the game or its window, so they
  // can still be used at the click.
  for (const StoreGood& good : goods) good.button.onClick = [this, good] { StoreGood_Click(good); };
  Command23.onClick = [this] { Command23_Click(); };
  Command24.onClick = [this] { Command24_Click(); };
  Command25.onClick = [this] { Command25_Click(); };
  Command26.onClick = [this] { Command26_Click(); };
  Command27.onClick = [this] { Command27_Click(); };
  Doctor.onClick = [this] { Doctor_Click(); };
  Command29.onClick = [this] { Command29_Click(); };
  CompleteHealing.onClick = [this] { CompleteHealing_Click(); };
  Command7.onClick = [this] { Command7_Click(); };
  Command8.onClick = [this] { Command8_Click(); };
}

void Saurtrek::bartender_Click() {
  oneGameMinute();
  Tavernbuy.setCaption(IsWally == 1 ? "Take anything you like, Wally."
                                    : "What would you like to buy?");
  Tavernbuy.setVisible(true);
}

// The arguments give a price of $2 and a rise of 3, so a Thirst of 5 becomes 8.
void Saurtrek::Command1_Click() {
  serveAtTavern(2, "You drink your free ale.", "You buy the ale and drink it.", Thirst, 3);
}

void Saurtrek::Command2_Click() {
  serveAtTavern(1, "You get a drink of water.", "You buy the water and drink it.", Thirst, 1);
}

void Saurtrek::Command3_Click() {
  serveAtTavern(2, "You eat the free bread.", "You buy the bread and eat it.", Hunger, 2);
}

// Closing the frame costs no time.
void Saurtrek::Command4_Click() {
  Tavernbuy.setVisible(false);
}

// Wally drinks and eats free in his own tavern, whatever his cash. A refusal stays in the
// frame's caption until the bartender is clicked again.
void Saurtrek::serveAtTavern(int price, const std::string& wallyMessage, const std::string& message,
                             forms::Value& need, int amount) {
  // The minute passes before the purse is checked, so a refusal costs it too.
  oneGameMinute();
  if (IsWally == 1) {
    window.beep();
    showMessage(wallyMessage);
  } else if (Cash < price) {
    Tavernbuy.setCaption("You don't have the cash.");
    return;
  } else {
    window.beep();
    Cash -= price;
    showMessage(message);
  }
  // Reached by the free and the paid serving alike; the refusal has already returned. No upper
  // limit is applied here.
  need += amount;
}

void Saurtrek::StoreGood_Click(const StoreGood& good) {
  // storeSale has already spent the minute and, on success, taken the money, so neither may be
  // repeated here.
  if (!storeSale(good.price, good.qleniRefusal)) {
    // The gift uses the menu item without a null check, so a row with giftWords must also name an
    // item, as the water and apple rows do.
    if (good.giftWords) lozoiGift(good.count, *good.item, good.giftWords, good.giftMessage);
    return;
  }
  showMessage(good.message);
  good.count += 1;
  if (good.item) good.item->setVisible(true);
  if (good.frame) good.frame->setVisible(true);
  // The count has already been raised, so 1 means this is the first one held. A second sword makes
  // the count 2 and leaves OffensiveSkill alone.
  if (good.firstRaises && good.count == 1) *good.firstRaises += 1;
}

// A refusal for want of money is silent; exactly the price is enough.
bool Saurtrek::storeSale(int price, const char* qleniRefusal) {
  oneGameMinute();
  // Clears the storekeeper's last words, so that an old refusal does not remain on show after a
  // successful sale.
  storekeepert.setCaption("");
  if (Cash < price) {
    storekeepert.setCaption(IsQleni == 1 ? qleniRefusal
                                         : "I'm sorry, you don't have enough money for that.");
    return false;
  }
  window.beep();
  Cash -= price;
  return true;
}

// Only Lozoi draws, and only after a refusal.
void Saurtrek::lozoiGift(forms::Value& count, forms::MenuItem& item, const std::string& words,
                         const std::string& message) {
  if (IsLozoi != 1) return;
  Roll = window.randomDraw(25);
  // One value of the draw wins. The gift then costs no money and no further minute.
  if (Roll != 1) return;
  window.beep();
  // Replaces the refusal that storeSale has just put in the same label.
  storekeepert.setCaption(words);
  count += 1;
  item.setVisible(true);
  showMessage(message);
}

// Nothing bought at the magic shop beeps.
void Saurtrek::Command23_Click() {
  oneGameMinute();
  if (!magicSale(3)) return;
  HealthPotions += 1;
  // Shown at once, so the potion can be used without waiting for a poll.
  HealthPotionUse.setVisible(true);
  shopkeepert.setCaption("Here ya go.  This potion will restore 1 health point when you drink it.");
}

// The item follows the count on the inventory poll's next tick.
void Saurtrek::Command24_Click() {
  oneGameMinute();
  if (!magicSale(5)) return;
  EscapeSmokes += 1;
  shopkeepert.setCaption(
      "Here ya go.  If you use an Escape Smoke in battle, you will be able to get away from your "
      "foe.");
}

void Saurtrek::Command25_Click() {
  learnSpell(75, HomeSpellUse, "Now you can teleport back home from anywhere!");
}

void Saurtrek::Command26_Click() {
  learnSpell(10, FightersVisionSpellUse,
             "Use the Fighter's Vision spell to find out how close you are to advancing in "
             "offensive and defensive levels!");
}

void Saurtrek::Command27_Click() {
  learnSpell(100, SHISpellUse,
             "Now you can create a constant magical shield around you to prevent some damage!");
}

// Checks and takes the money but spends no time, unlike storeSale: the callers have already
// counted the minute. With $75 a spell at $75 is sold and leaves 0; with $74 nothing changes but
// the caption.
bool Saurtrek::magicSale(int price) {
  if (Cash < price) {
    shopkeepert.setCaption("You don't have the cash.");
    return false;
  }
  Cash -= price;
  return true;
}

// A spell already known is sold again like a new one.
void Saurtrek::learnSpell(int price, forms::MenuItem& spell, const std::string& words) {
  oneGameMinute();
  // Tested before the price, so a hero who cannot learn the spell is turned away without paying,
  // however much cash he has.
  if (IsNikola == 0) {
    shopkeepert.setCaption("You don't know enough magic to learn this spell.");
    return;
  }
  if (!magicSale(price)) return;
  // The visible menu entry is all that this function records of a learned spell. The NoSpells
  // entry goes with the first spell, and hiding it again for later ones changes nothing.
  spell.setVisible(true);
  NoSpells.setVisible(false);
  shopkeepert.setCaption(words);
}

// The doctor's words for a healthy hero leave an open frame as it was.
void Saurtrek::Doctor_Click() {
  oneGameMinute();
  window.beep();
  if (Health == MaxHealth) {
    doctort.setCaption("You're perfectly fine.");
    return;
  }
  // Opens the frame with a fresh price for complete healing.
  quoteHealing();
}

void Saurtrek::Command29_Click() {
  oneGameMinute();
  window.beep();
  if (Health == MaxHealth) {
    doctort.setCaption("You don't need any medicine.");
  } else if (Cash < 2) {
    doctort.setCaption(
        "I'm terribly sorry, but it doesn't look like you will be able to pay.  Perhaps you "
        "should just take it easy for awhile.");
  } else {
    Cash -= 2;
    Health += 1;
    doctort.setCaption("Here, that should help a bit.");
    // The single dose has made the old quote too high, and CompleteHealing_Click charges the
    // stored figure. From 20 of 24 health the quote is $8; after one dose it must fall to $6.
    quoteHealing();
  }
}

// Complete healing costs what the last quote said, whatever health was lost or regained since.
void Saurtrek::CompleteHealing_Click() {
  oneGameMinute();
  window.beep();
  if (Health == MaxHealth) {
    doctort.setCaption("You don't need any medicine.");
  } else if (Cash < HealingCost) {
    doctort.setCaption(
        "I'm terribly sorry, but it doesn't look like you will be able to pay.  Perhaps you "
        "should take it easy for awhile or maybe just buy a single dose of medicine.");
  } else {
    Cash -= HealingCost;
    Health = MaxHealth;
    doctort.setCaption("There you go, all better!");
    // Nothing is missing now, so both HealingCost and the button's caption go to 0.
    quoteHealing();
  }
}

// Complete healing costs $2 for each missing point, the same rate as single doses: 20 of 24 health
// leaves 4 missing and costs $8. The stored cost and the caption are set together so that the
// player is charged the price on the button.
void Saurtrek::quoteHealing() {
  MissingHealth = MaxHealth - Health;
  HealingCost = 2 * MissingHealth;
  doctorbuy.setVisible(true);
  CompleteHealing.setCaption("Complete healing $" + HealingCost.text());
}

// The Dude's words go to the outdoor speech label, which his greeting has shown.
void Saurtrek::Command7_Click() {
  oneGameMinute();
  window.beep();
  // The tests run from lesson already taken, through kills, to cash, and the first that applies
  // gives the answer. With 30 kills and $10 the hero is asked for the $25; with 10 kills he hears
  // only about the dinosaurs.
  if (HasSuperSkills == 1) {
    HiddenCharactert.setCaption("You already have super fightin' skills!");
  } else if (Kills < 25) {
    HiddenCharactert.setCaption(
        "I only train people who have defeated at least 25 dinosaurs in battle.  You've only "
        "defeated " +
        Kills.text() + " dinosaurs.");
  } else if (Cash < 25) {
    HiddenCharactert.setCaption("Before I can train ya, you'll have to come up with $25.");
  } else {
    fightingLesson(HasSuperSkills, "You now are a super fighter, with super fightin' skills!");
  }
}

void Saurtrek::Command8_Click() {
  oneGameMinute();
  window.beep();
  // The super lesson is required first, whatever the kills. After it, 40 kills are still refused
  // here although they were enough for the first lesson.
  if (HasSuperSkills == 0) {
    HiddenCharactert.setCaption(
        "You need to learn some super fightin' skills before you can advance to the expert "
        "level.");
  } else if (HasExpertSkills == 1) {
    HiddenCharactert.setCaption("You already have expert fightin' skills!");
  } else if (Kills < 50) {
    HiddenCharactert.setCaption(
        "I only train people who have defeated at least 50 dinosaurs in battle.  You've only "
        "defeated " +
        Kills.text() + " dinosaurs.");
  } else if (Cash < 25) {
    HiddenCharactert.setCaption("Before I can train ya, you'll have to come up with $25.");
  } else {
    fightingLesson(HasExpertSkills, "You now are a expert fighter, with expert fightin' skills!");
  }
}

// Each lesson can be had once per game, so the Dude adds at most 2 to the offensive skill.
void Saurtrek::fightingLesson(forms::Value& lesson, const std::string& words) {
  // Takes the $25 without checking, so the caller must have made sure that Cash covers it.
  HiddenCharactert.setCaption(words);
  showMessage("Your fighting ability has increased.");
  // Setting the caller's flag is what sends the next click on the same lesson to the answer that
  // the skill is already known.
  lesson = 1;
  Cash -= 25;
  OffensiveSkill += 1;
}

}  // namespace adventure
