/*
 * Sets up a run and each of its fights. Loading the window and New Game both go through runReset,
 * which restores the starting values and draws the first opponent. The skill buttons then share
 * out the points, and Command3_Click takes the name, picks a greeting and opens the fight panels.
 * After a win, nextt_Click raises the level and draws a stronger opponent, while score and super
 * attacks carry over.
 */
#include <string>
#include <vector>

#include "fighting/brawlmark.h"

namespace fighting {

namespace {

// Names that earn a greeting in the fight panel's caption; the first row holding the name wins.
struct Greeting {
  std::vector<std::string> names;
  const char* caption;
};

// Names are compared exactly, case included, so each accepted spelling needs its own entry.
const Greeting greetings[] = {
    {{"mule", "Mule"}, "And when a Mule arose in their throats, they Muled it."},
    {{"elbrin", "Elbrin"}, "Hey, Big Elephant E!"},
    {{"yorbo", "Yorbo"}, "Oh, Canada!"},
    {{"zebbo", "Zebbo"}, "The Frenchman Zebbo fights a battle!"},
    {{"kelmo", "Kelmo"}, "Check out this knife, man!"},
    {{"TVdinner", "tv dinner", "TV Dinner", "tvdinner", "TVDinner"},
     "His name is TV, he eats his dinner!"},
    {{"Oldploo", "Old ploo", "OldPloo", "oldploo", "old ploo", "Old Ploo"},
     "Yeah little ploo, how do!"},
    {{"vrump", "Vrump"}, "Oh, how I despise the vrump vrump eyes!"},
    {{"canyousay", "CanYouSay"}, "Can you say Ploo?  I can say!  Did you hear eem say?"},
    {{"blaster", "Blaster"}, "Blastin' Blaster!"},
    {{"Small fry", "small fry", "Small Fry", "smallfry", "Smallfry", "SmallFry"},
     "He is a leeetle guy, he could cry!"},
    {{"fiend", "Fiend"}, "He's a doughboy, fiend."},
};

bool holds(const std::vector<std::string>& names, const std::string& name) {
  for (const auto& candidate : names)
    if (name == candidate) return true;
  return false;
}

}  // namespace

void Brawlmark::bindCreation() {
  window.onLoad = [this] { Form_Load(); };
  newgame.onClick = [this] { newgame_Click(); };
  Command1.onClick = [this] { SkillButton_Click(Fighting, Text1, +1); };
  Command4.onClick = [this] { SkillButton_Click(Fighting, Text1, -1); };
  Command2.onClick = [this] { SkillButton_Click(Dodging, Text2, +1); };
  Command5.onClick = [this] { SkillButton_Click(Dodging, Text2, -1); };
  Command3.onClick = [this] { Command3_Click(); };
  nextt.onClick = [this] { nextt_Click(); };
  easy.onClick = [this] { Difficulty_Click(false); };
  Hard.onClick = [this] { Difficulty_Click(true); };
  Timer1.onTimer = [this] { Timer1_Timer(); };
}

void Brawlmark::Form_Load() {
  runReset();
  // runReset leaves these three values alone, so New Game does not clear them.
  HideOpponentStats = 0;
  TitleStep = 0;
  DamageRoll = 0;
}

// Level has to be 1 before opponentDraw, which reads it for the bonus, and before the caption that
// prints it. The difficulty choice is not reset here, only unlocked.
void Brawlmark::runReset() {
  SuperAttacks = 0;
  SuperPoints = 0;
  nextt.setVisible(false);
  Frame2.setVisible(false);
  Frame3.setVisible(false);
  lose.setVisible(false);
  win.setVisible(false);
  easy.setEnabled(true);
  Hard.setEnabled(true);
  SkillPoints = 10;
  Fighting = 0;
  Dodging = 0;
  Text1.setText("0");
  Text2.setText("0");
  skillpointslabel.setCaption("10");
  FighterName = "type here";
  namebox.setText("type here");
  Score = 0;
  Level = 1;
  cheat.setVisible(false);
  sf.setChecked(false);
  sd.setChecked(false);
  opponentDraw();
  Health = 10;
  OppHealth = 10;
  ending.setCaption("Let Fight " + Level.text() + " begin!");
  showActionButtons(true);
}

// The roll of 1 to 9 splits ten points so that neither ability is below 1, and one of the two,
// picked by a second draw, gets Level - 1 more. At level 4 a split roll of 3 gives dodging 3 and
// fighting 7; the bonus makes that 6 and 7, or 3 and 10. Each fight draws afresh, so bonuses do
// not pile up.
void Brawlmark::opponentDraw() {
  OppSplitRoll = window.randomDraw(9);
  OppDodging = OppSplitRoll.number();
  OppFighting = 10 - OppSplitRoll;
  OppBonusSide = window.randomDraw(2);
  if (OppBonusSide == 1)
    OppDodging += Level - 1;
  else
    OppFighting += Level - 1;
}

void Brawlmark::newgame_Click() {
  Timer3.setEnabled(false);
  Picture3.setVisible(false);
  Frame1.setVisible(true);
  runReset();
}

// A step of +1 spends a point and -1 gives it back, so these clicks keep the sum of SkillPoints
// and both abilities unchanged. With nothing left to spend or to take back, the click only beeps.
void Brawlmark::SkillButton_Click(forms::Value& ability, forms::Control& box, int step) {
  if ((step > 0 && SkillPoints == 0) || (step < 0 && ability == 0)) {
    window.beep();
    return;
  }
  SkillPoints -= step;
  ability += step;
  box.setText(ability.text());
  skillpointslabel.setCaption(SkillPoints.text());
}

void Brawlmark::Command3_Click() {
  FighterName = namebox.text();
  // Runs before the health label is written, because greet may replace the untouched default name
  // with Anonymous.
  greet();
  Label15.setCaption(FighterName.text() + "'s health:");
  Frame1.setVisible(false);
  Frame2.setVisible(true);
  Frame3.setVisible(true);
  // The difficulty stays locked during the run; runReset unlocks it.
  easy.setEnabled(false);
  Hard.setEnabled(false);
}

// A name that no test holds leaves the caption as an earlier run left it.
void Brawlmark::greet() {
  const std::string name = FighterName.text();
  if (name == "type here") {
    FighterName = "Anonymous";
    Frame2.setCaption("You are known as the Anonymous Fighter.");
  } else if (name == "ZaZaMorna") {
    cheat.setVisible(true);
    Frame2.setCaption("You can now access the cheat menu, Za Za Morna!");
  } else if (holds({"orvo", "Orvo", "Orvoleth", "orvoleth"}, name)) {
    Frame2.setCaption("Willowing Willusps of Woodles!");
  } else if (name == "zazamorna") {
    Frame2.setCaption("Capitalization is useful sometimes.");
  } else {
    for (const auto& greeting : greetings) {
      if (holds(greeting.names, name)) {
        Frame2.setCaption(greeting.caption);
        break;
      }
    }
  }
}

void Brawlmark::nextt_Click() {
  nextt.setVisible(false);
  showActionButtons(true);
  // Raised before opponentDraw, so that the new opponent gets the bonus of the new level.
  Level += 1;
  normy.setVisible(true);
  win.setVisible(false);
  opponentDraw();
  Health = 10;
  OppHealth = 10;
  ending.setCaption("Let Fight " + Level.text() + " begin!");
}

void Brawlmark::Difficulty_Click(bool hard) {
  forms::checkOnly(hard ? Hard : easy, {&easy, &Hard});
  // badmove_Timer tests only whether this is above 0. The labels are switched at once below, and
  // Timer2_Timer keeps them that way from HideOpponentStats.
  HardRest = hard ? 2 : 0;
  HideOpponentStats = hard ? 1 : 0;
  for (auto* label : opponentStats) label->setVisible(!hard);
}

// Alternates two pictures, with PoseFrame remembering which one is showing.
void Brawlmark::Timer1_Timer() {
  if (PoseFrame == 0) {
    PoseFrame = 1;
    Image2.setVisible(true);
    Image1.setVisible(false);
  } else {
    PoseFrame = 0;
    Image1.setVisible(true);
    Image2.setVisible(false);
  }
}

}  // namespace fighting
