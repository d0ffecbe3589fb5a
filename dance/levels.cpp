/*
 * Polls the score on LevelTimer and turns it into progress: codes revealed by skill, a shorter
 * time limit as points rise, level changes and the win. A level change stops play and shows the
 * Ready button, and Ready_Click starts it again. Points carry over between levels, while Mistakes
 * restarts at 0.
 */
#include "dance/stepcaller.h"

namespace dance {

namespace {
const char* const kWon = "You have won!";
const char* const kPerfect = "You have won without making a single mistake!  Perfect Game!";
}  // namespace

void Stepcaller::bindLevels() {
  LevelTimer.onTimer = [this] { LevelTimer_Timer(); };
  Ready.onClick = [this] { Ready_Click(); };
}

void Stepcaller::LevelTimer_Timer() {
  // The label numbers do not follow the skill order. A Skill of 560 fills labels 0, 3 and 2 and
  // leaves label 1 untouched.
  static const struct {
    int skill;
    int label;
    const char* code;
  } reveals[] = {
      {500, 0, "bumpajig"}, {525, 3, "zipzap"}, {550, 2, "crumpets41"}, {575, 1, "mambomambo"}};
  for (const auto& reveal : reveals)
    if (Skill >= reveal.skill) CodeLabelX[reveal.label].setCaption(reveal.code);

  // Each true test writes both limits, so the last true one decides; 6 to 10 points write
  // nothing and keep the limits of 5 points or fewer.
  if (Points <= 5) {
    Countdown.setInterval(3000);
    CountdownAlarm.setInterval(1500);
  }
  // The rows must stay in rising order, since a later match overwrites an earlier one. With 20
  // points the rows above 10 and above 15 both match, leaving 1000 for Countdown and 500 for its
  // alarm.
  static const struct {
    int above;
    int limit;
  } pace[] = {{10, 2000}, {15, 1000}, {34, 800},  {49, 750},
              {99, 650},  {149, 550}, {199, 450}, {224, 400}};
  for (const auto& step : pace) {
    if (Points > step.above) {
      Countdown.setInterval(step.limit);
      CountdownAlarm.setInterval(step.limit / 2);
    }
  }

  static const struct {
    int level;
    int points;
    const char* news;
  } levelUps[] = {{1, 50, "You have learned a new move, using the UP key!"},
                  {2, 125, "You have learned a new move, using the DOWN key!"}};
  // Level is read afresh for each row, so 130 points at level 1 pass through both rows in one tick
  // and end at level 3 with the second message.
  for (const auto& up : levelUps) {
    if (Level == up.level && Points >= up.points) {
      Mistakes = 0;
      Level = up.level + 1;
      hidePromptBoxes();
      Timer1.setEnabled(false);
      Countdown.setEnabled(false);
      Ender.setEnabled(false);
      Ready.setVisible(true);
      Info.setCaption(up.news);
    }
  }

  if (Level == 3 && Points >= 250) {
    Mistakes = 0;
    GameWon = 1;
    hidePromptBoxes();
    Timer1.setEnabled(false);
    Countdown.setEnabled(false);
    Ready.setVisible(false);
    // This branch matches again on later ticks while the points stand, so the win text is written
    // only if neither win text is already showing.
    if (Info.caption() != kPerfect && Info.caption() != kWon) {
      Info.setCaption(kWon);
      if (Skill == 575) Info.setCaption(kPerfect);
    }
  }
}

void Stepcaller::Ready_Click() {
  Timer1.setEnabled(true);
  Ready.setVisible(false);
  Label2[0].setVisible(true);
  Label2[1].setVisible(true);
  Ender.setEnabled(true);
}

}  // namespace dance
