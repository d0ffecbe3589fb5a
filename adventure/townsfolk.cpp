/*
 * Gives the townsfolk their words, many of which depend on who the hero is. Apart from the two
 * clicks that only open a list of questions, a click spends a game minute, beeps and fills the
 * speaker's label, in some cases after a draw that picks the words. askMayor and patronSays carry
 * the steps their callers share, and both end in sayByHero, which picks the current hero's line.
 * The lines in a HeroLines list stand in the order Lozoi, Nikola, Q'leni, Wally.
 */
#include "adventure/saurtrek.h"

namespace adventure {

namespace {
// The mayor says this to Nikola and Wally alike; the other two heroes have lines of their own in
// Command18_Click.
constexpr std::string_view fightersAround =
    "There's several fighters around these parts that you could learn skills from.  There's "
    "Lozoi, of course, but he can be hard to find.  There's also this one dude, who hangs out "
    "about thirty minutes east of Thyree.";
constexpr std::string_view askVelkora =
    "There's a guy everyone calls 'Velkora' that lives in a hut east of town.  He knows all "
    "there is to know about dinosaurs.";
// This is only the first answer to the quest question, as the kill count may replace it within the
// same click.
constexpr std::string_view safeguardTown =
    "I don't have any specific missions to send you on...  Just continue to safeguard our town.";
constexpr std::string_view nodsPolitely = "The man nods politely.";
constexpr std::string_view eyesSuspiciously = "The man eyes you suspiciously.";
}  // namespace

void Saurtrek::bindTownTalk() {
  mayor.onClick = [this] { mayor_Click(); };
  Command15.onClick = [this] { Command15_Click(); };
  Command16.onClick = [this] { Command16_Click(); };
  Command17.onClick = [this] { Command17_Click(); };
  Command18.onClick = [this] { Command18_Click(); };
  Command19.onClick = [this] { Command19_Click(); };
  Command20.onClick = [this] { Command20_Click(); };
  shopkeeper.onClick = [this] { shopkeeper_Click(); };
  Command21.onClick = [this] { Command21_Click(); };
  Command22.onClick = [this] { Command22_Click(); };
  storekeeper.onClick = [this] { storekeeper_Click(); };
  // The index of a patron here has to match the number his handler passes to patronSays, or his
  // words appear under someone else.
  patrons[0]->onClick = [this] { Tavernppl1_Click(); };
  patrons[1]->onClick = [this] { tavernppl2_Click(); };
  patrons[2]->onClick = [this] { tavernppl3_Click(); };
  patrons[3]->onClick = [this] { tavernppl4_Click(); };
  patrons[4]->onClick = [this] { tavernppl5_Click(); };
}

// Writes the line of the hero whose flag is 1. With no flag set the label keeps its old text, and
// with several set the last one in the list wins. The flags must stand in the same order as the
// lines, and there must be at least as many flags as lines.
void Saurtrek::sayByHero(forms::Control& label, const HeroLines& lines) {
  const forms::Value* flags[] = {&IsLozoi, &IsNikola, &IsQleni, &IsWally};
  for (std::size_t hero = 0; hero < lines.size(); ++hero)
    if (*flags[hero] == 1) label.setCaption(std::string(lines[hero]));
}

// Opening the questions costs nothing; each question costs a minute and a beep.
void Saurtrek::mayor_Click() {
  askmayor.setVisible(true);
}

// The caption is already set when this returns, so a caller can still replace it, as
// Command20_Click does.
void Saurtrek::askMayor(const HeroLines& answers) {
  oneGameMinute();
  window.beep();
  sayByHero(mayort, answers);
}

void Saurtrek::Command15_Click() {
  askMayor(
      {"I'm proud to say that our town of Thyree is doing quite well these days.  Thanks to "
       "people like you, Lozoi, we are able to keep the carnivorous dinosaur problem down "
       "to a minimum.",
       "I'm proud to say that our town of Thyree is doing quite well these days.  With your "
       "magical abilities, we won't have to worry so much about dinosaur attacks.",
       "This town could do without criminals like you!",
       "Thyree is doing great these days.  Your tavern is quite popular."});
}

void Saurtrek::Command16_Click() {
  askMayor({"Remember, Lozoi, Thyree is in the northwest corner of the land, so don't get lost!",
            "Remember, Nikola, Thyree is in the northwest corner of the land, so don't get lost!",
            "You should find someplace else to cause trouble.",
            "Remember, Wally, Thyree is in the northwest corner of the land, so don't get lost!"});
}

void Saurtrek::Command17_Click() {
  askMayor({"Most townsfolk aren't as heroic as you, so you must help protect them.",
            "Most townsfolk aren't as heroic as you, Nikola, so you must help protect them.",
            "You are only hurting us with your presence, Q'leni.  Please leave our town at once.",
            "Most of the townsfolk hang out at the tavern it seems."});
}

void Saurtrek::Command18_Click() {
  askMayor({"Ha!  You, Lozoi, are asking me about fighting?", fightersAround,
            "One of these days, one of our town heros such as Lozoi will get rid of you for good!",
            fightersAround});
}

void Saurtrek::Command19_Click() {
  askMayor({askVelkora, askVelkora,
            "The carnivourous dinosaurs are not as much of a problem as villians such as yourself.",
            askVelkora});
}

// For Q'leni the quest never changes; for the others each kill mark passed replaces the text.
void Saurtrek::Command20_Click() {
  askMayor({safeguardTown, safeguardTown,
            "I have a quest for you...  go southeast a ways... quite a ways... and don't come "
            "back.",
            safeguardTown});
  // The two higher marks below write their text without looking at the hero, so Q'leni has to
  // leave before them.
  if (IsQleni == 1) return;
  // The marks are tested in rising order and each one overwrites the last, so the highest mark
  // passed has the final word. At 34 kills the first answer stays, 35 brings the thanks, 65 the
  // warning and 95 the praise. Q'leni's place in this list is never used.
  if (Kills > 34)
    sayByHero(mayort, {"Thanks for helping keep Thyree safe, Lozoi!",
                       "Thanks for helping keep Thyree safe, Nikola!", "",
                       "Thanks for helping keep Thyree safe, Wally!"});
  if (Kills > 64) mayort.setCaption("There seems to be more dangerous dinosaurs around here.");
  if (Kills > 94)
    mayort.setCaption("In dangerous times such as these, we appreciate all your heroic efforts.");
}

// Opening these questions takes no game minute, unlike asking them; leaving the shop closes them
// again.
void Saurtrek::shopkeeper_Click() {
  askmagicshopkeeper.setVisible(true);
}

void Saurtrek::Command21_Click() {
  oneGameMinute();
  window.beep();
  shopkeepert.setCaption("Anybody can use a potion!  I've got potions for everybody!");
}

// The magician hears the same as everyone else.
void Saurtrek::Command22_Click() {
  oneGameMinute();
  window.beep();
  shopkeepert.setCaption("Only people skilled in magic can learn spells.");
}

// The draw is made for every hero, so talking to him shifts every later draw of the game.
void Saurtrek::storekeeper_Click() {
  oneGameMinute();
  window.beep();
  Roll = window.randomDraw(3);
  // The number of greetings must match the range of the draw above, since a draw of 1 to 3 becomes
  // an index of 0 to 2.
  static const std::string_view lozoiGreetings[] = {
      "Hello there, Lozoi, nice to see you.  Have you been on any adventures lately?",
      "Hi Lozoi!  I hope you can find something you like!",
      "Oh, Lozoi...  You should tell me of your adventures one of these days."};
  // Only Lozoi's line follows the draw; the other three are the same on each click.
  sayByHero(storekeepert,
            {lozoiGreetings[Roll.zeroBasedIndex()], "See anything interesting, ma'am?",
             "Look, I know who you are...  If you try to steal anything, I'm shouting for help.  "
             "Just get what you need, pay for it, and leave, please.",
             "See anything you need, sir?"});
}

// Counts patrons from 0. Only the text is set, because Tavern_Click has already made the label of
// a present patron visible.
void Saurtrek::patronSays(std::size_t patron, const HeroLines& lines) {
  TalkedInTavern = 1;
  sayByHero(*patronLabels[patron], lines);
}

// Patrons 1 and 2 draw on every click, whoever the hero.
void Saurtrek::Tavernppl1_Click() {
  oneGameMinute();
  window.beep();
  Roll = window.randomDraw(5);
  // There is one row for each value of the draw, so both must change together. A draw of 3 takes
  // the row at index 2, where Q'leni is told to watch out and Wally is asked how he is doing.
  static const HeroLines answers[] = {
      {nodsPolitely, nodsPolitely, eyesSuspiciously, "'Hey Wally.'"},
      {"'How's by you?'", "'Hey.'", eyesSuspiciously, "'Hey Wally.'"},
      {nodsPolitely, nodsPolitely, "'You best watch your step.'", "'How're ya doin' Wally?'"},
      {nodsPolitely, nodsPolitely, "'Don't you cause any trouble!'", "'Hey.'"},
      {"'Hey.'", "'Hey miss.'", eyesSuspiciously, "'Hey Wally.'"}};
  patronSays(0, answers[Roll.zeroBasedIndex()]);
}

void Saurtrek::tavernppl2_Click() {
  oneGameMinute();
  window.beep();
  Roll = window.randomDraw(2);
  // On a draw of 1 Lozoi alone is greeted; on a draw of 2 all four heroes are.
  static const HeroLines answers[] = {
      {"'Hey there, hero.'", "No response.", "No response.", "No response."},
      {"'Hey there, hero.'", "'Hey.'", "'Hey.'", "'Hey.'"}};
  patronSays(1, answers[Roll.zeroBasedIndex()]);
}

// Neither this patron nor the two after him makes a draw, so talking to them leaves the random
// sequence where it was.
void Saurtrek::tavernppl3_Click() {
  oneGameMinute();
  window.beep();
  patronSays(2, {"'Hey man... Uh, How's it goin'?'", "'Hey there sweetie.'", "'Hey there sweetie.'",
                 "'Wally, man...  How ya doin'?'"});
}

// By the hour of the click, not of the entry.
void Saurtrek::tavernppl4_Click() {
  oneGameMinute();
  window.beep();
  // The minute spent above only raises Minute, so it does not itself turn day into night before
  // this test.
  if (IsNight == 1)
    patronSays(3,
               {"'Nice night, eh?'", "'Nice night, eh?", "'Nice night, eh?'", "'Nice night, eh?'"});
  else
    patronSays(3, {"'Good day.'", "'Good day.'", "'Good day.'", "'Good day.'"});
}

void Saurtrek::tavernppl5_Click() {
  oneGameMinute();
  window.beep();
  patronSays(4, {"'Hey you're Lozoi!  I've heard about you!'", "''Ello Ma'am.'", "''Ello Ma'am.'",
                 "'Hey Wally, ole pal.  How goes it?'"});
}

}  // namespace adventure
