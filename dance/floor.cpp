/*
 * Connects the window's menus, panels and dancer choice to their handlers, and supplies the pose
 * helpers that the mode handlers draw with. A pose is set on all three dancers at once, so a
 * change of dancer only has to swap which frame is visible. The help, code and about panels
 * exclude each other: opening one here hides the other two. Form_Load puts the score values and
 * pictures into their starting state.
 */
#include "dance/stepcaller.h"

namespace dance {

namespace {
const char* const kGameplayPage =
    "When a direction is called out, quickly use the arrow keys to move your dancer.  Pressing "
    "the wrong key, or waiting too long, and you'll have a mistake against you.  If you get 10 "
    "mistakes in one level, the game's over.  After getting 50 points, you'll make it to level "
    "2, and after 125 points, you'll get to level 3.  Win the game by getting 250 points.  The "
    "fewer mistakes you've made, the higher your skill point total.  High skill point totals "
    "may unlock various codes and alternate gameplay modes.";
const char* const kCharactersPage =
    "At the start of the game, you can play as Robin, but there's a fellow by the name of Disco "
    "Louie that you can unlock with a high enough skill level.  Robin also has an alternate "
    "outfit that you'll have to look for as well.";
const char* const kModesPage =
    "Challenge mode is the basic game in which you try to get a high skill ranking.  Dance Show "
    "Mode, available via code, is where you can watch your favorite dancer start a little "
    "dancing show.  Free Dance Mode, also available by inputting a code, is where you can make "
    "your character dance around without the pressures of Challenge Mode.";
const char* const kCodesPage =
    "After getting a high skill ranking in challenge mode, (at least 500 skill points), you can "
    "go to the Code menu to 'Insert Code' to see what codes you've unlocked.  Just type the code "
    "in the box, press enter, and off you go.  Since the game doesn't save your score, once you "
    "learn a code, you can just type it in the box as soon as you start the program without "
    "having to unlock it again.";
}  // namespace

// Each closure captures this, so the object must stay at one address for as long as the window can
// raise events.
void Stepcaller::bindFloor() {
  window.onLoad = [this] { Form_Load(); };
  Exit.onClick = [this] { Exit_Click(); };
  About.onClick = [this] { About_Click(); };
  AboutFrame.onClick = [this] { AboutFrame_Click(); };
  // The index is captured by value because the loop variable is gone by the time a click arrives.
  for (int index = 0; index < 2; ++index)
    AboutImage[index].onClick = [this, index] { AboutImage_Click(index); };
  AboutTimer.onTimer = [this] { AboutTimer_Timer(); };
  Gameplay.onClick = [this] { HelpPage_Click(kGameplayPage); };
  CharHelp.onClick = [this] { HelpPage_Click(kCharactersPage); };
  ModesofPlay.onClick = [this] { HelpPage_Click(kModesPage); };
  CodesHelp.onClick = [this] { HelpPage_Click(kCodesPage); };
  HelperLabel.onClick = [this] { HelperLabel_Click(); };
  RobinSelect.onClick = [this] { Select_Click(RobinSelect, Frame3); };
  Robin2Select.onClick = [this] { Select_Click(Robin2Select, Frame4); };
  DiscoLouieSelect.onClick = [this] { Select_Click(DiscoLouieSelect, Frame2); };
}

// Level starts at 1, not 0, because the level-up tests in LevelTimer_Timer look for levels 1 and
// 2; from 0 neither would match.
void Stepcaller::Form_Load() {
  Points = 0;
  Skill = 0;
  Mistakes = 0;
  Level = 1;
  SpecialStep = 0;
  normalReset();
}

// Shows the Normal picture and hides the other five for every dancer. Louie's two special pictures
// are not in the pose arrays, so they need hiding separately or they would stay drawn over the
// normal pose.
void Stepcaller::normalReset() {
  for (Dancer& dancer : dancers)
    for (int pose = 0; pose < PoseCount; ++pose) dancer[pose]->setVisible(pose == Normal);
  LouieSP1.setVisible(false);
  LouieSP2.setVisible(false);
}

// Unlike strikePose(Mistake), this also hides Louie's special pictures.
void Stepcaller::mistakePose() {
  for (Dancer& dancer : dancers)
    for (int pose = 0; pose < PoseCount; ++pose) dancer[pose]->setVisible(pose == Mistake);
  LouieSP1.setVisible(false);
  LouieSP2.setVisible(false);
}

// Only adds a picture and hides none, so the caller must clear the old pose first, as
// DanceShowTimer_Timer does; otherwise two poses overlap.
void Stepcaller::showPose(Pose pose) {
  for (Dancer& dancer : dancers) dancer[pose]->setVisible(true);
}

// The pose shown and the dancer's five others hidden; Louie's special move is left alone.
void Stepcaller::strikePose(Pose pose) {
  for (Dancer& dancer : dancers)
    for (int other = 0; other < PoseCount; ++other) dancer[other]->setVisible(other == pose);
}

void Stepcaller::Exit_Click() {
  window.end();
}

void Stepcaller::About_Click() {
  AboutFrame.setVisible(true);
  CodeFrame.setVisible(false);
  HelpFrame.setVisible(false);
}

void Stepcaller::AboutFrame_Click() {
  AboutFrame.setVisible(false);
}

void Stepcaller::AboutImage_Click(int) {
  AboutFrame.setVisible(false);
}

void Stepcaller::AboutTimer_Timer() {
  AboutFrameStep += 1;
  if (AboutFrameStep == 1) {
    AboutImage[0].setVisible(true);
    AboutImage[1].setVisible(false);
  }
  if (AboutFrameStep == 2) {
    AboutImage[0].setVisible(false);
    AboutImage[1].setVisible(true);
    // Back to 0 so that the next tick counts to 1 and shows the first image again. Without this
    // the count would reach 3, match neither test and leave the second image standing.
    AboutFrameStep = 0;
  }
}

void Stepcaller::HelpPage_Click(const char* text) {
  HelperLabel.setCaption(text);
  HelpFrame.setVisible(true);
  CodeFrame.setVisible(false);
  AboutFrame.setVisible(false);
}

void Stepcaller::HelperLabel_Click() {
  HelpFrame.setVisible(false);
}

// The item and the frame must belong to the same dancer: Robin2Select comes with Frame4, so Frame3
// and Frame2 are hidden. The reset makes the newly shown dancer start in the normal pose.
void Stepcaller::Select_Click(forms::MenuItem& item, forms::Control& frame) {
  forms::checkOnly(item, {&RobinSelect, &Robin2Select, &DiscoLouieSelect});
  for (forms::Control* dancer : {&Frame3, &Frame4, &Frame2}) dancer->setVisible(dancer == &frame);
  normalReset();
}

}  // namespace dance
