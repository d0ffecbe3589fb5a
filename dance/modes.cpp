/*
 * Unlocks menu entries from typed codes and switches between challenge play, the dance show and
 * free dance. Each mode handler sets the shared frames, the Command1 button and the show timers
 * for its own mode. The show alternates two timers: DanceShowTimer strikes a random pose and arms
 * DanceShowTimer2, which restores the normal one. Free dance takes its poses from keys pressed on
 * Picture6.
 */
#include "dance/stepcaller.h"
#include "forms/key_codes.h"

namespace dance {

void Stepcaller::bindModes() {
  InsertCode.onClick = [this] { InsertCode_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  GameMode.onClick = [this] { GameMode_Click(); };
  DanceShowMode.onClick = [this] { DanceShowMode_Click(); };
  FreeDanceMode.onClick = [this] { FreeDanceMode_Click(); };
  Timer2.onTimer = [this] { Timer2_Timer(); };
  DanceShowTimer.onTimer = [this] { DanceShowTimer_Timer(); };
  DanceShowTimer2.onTimer = [this] { DanceShowTimer2_Timer(); };
  Picture6.onKeyDown = [this](int code) { Picture6_KeyDown(code); };
  Picture6.onKeyUp = [this](int code) { Picture6_KeyUp(code); };
}

void Stepcaller::InsertCode_Click() {
  CodeFrame.setVisible(true);
  HelpFrame.setVisible(false);
  AboutFrame.setVisible(false);
  CodeTextBox.setText("");
  Command1.setVisible(false);
}

// Closes the code panel and applies the typed code. Text that matches no row unlocks nothing, and
// entries already unlocked stay visible.
void Stepcaller::Command2_Click() {
  CodeFrame.setVisible(false);
  Command1.setVisible(true);
  static const struct {
    const char* code;
    bool danceShow, freeDance, louie;
  } codes[] = {{"bumpajig", false, false, false},
               {"zipzap", true, false, false},
               {"crumpets41", true, true, false},
               {"mambomambo", true, true, true},
               {"frogkings", true, true, true}};
  for (const auto& code : codes) {
    if (CodeTextBox.text() != code.code) continue;
    if (code.danceShow) DanceShowMode.setVisible(true);
    if (code.freeDance) FreeDanceMode.setVisible(true);
    if (code.louie) DiscoLouieSelect.setVisible(true);
    // Outside the flag tests, so every listed code opens the second outfit, even bumpajig, whose
    // flags are all false.
    Robin2Select.setVisible(true);
  }
}

// Both show timers have to stop: a DanceShowTimer2 left running would switch DanceShowTimer back
// on at its next tick and restart the show.
void Stepcaller::GameMode_Click() {
  Frame1.setVisible(true);
  Command1.setVisible(true);
  Picture6.setVisible(false);
  DanceShowTimer.setEnabled(false);
  DanceShowTimer2.setEnabled(false);
  forms::checkOnly(GameMode, {&GameMode, &FreeDanceMode, &DanceShowMode});
}

void Stepcaller::DanceShowMode_Click() {
  Frame1.setVisible(false);
  DanceShowTimer.setEnabled(true);
  Picture6.setVisible(false);
  Command1.setVisible(false);
  forms::checkOnly(DanceShowMode, {&GameMode, &FreeDanceMode, &DanceShowMode});
  Info.setCaption(" ");
}

void Stepcaller::FreeDanceMode_Click() {
  Frame1.setVisible(false);
  Picture6.setVisible(true);
  Command1.setVisible(false);
  DanceShowTimer.setEnabled(false);
  DanceShowTimer2.setEnabled(false);
  forms::checkOnly(FreeDanceMode, {&GameMode, &FreeDanceMode, &DanceShowMode});
  Info.setCaption("Use the arrow keys and the spacebar to dance!");
  Label1.setCaption("Dance!");
}

// Command2_Click shows Command1 whatever the mode, so this tick hides it again outside challenge
// play.
void Stepcaller::Timer2_Timer() {
  if (!GameMode.checked()) Command1.setVisible(false);
}

// All pictures, the normal one included, are hidden before the draw because showPose only adds
// one.
void Stepcaller::DanceShowTimer_Timer() {
  for (Dancer& dancer : dancers)
    for (forms::Control* pose : dancer) pose->setVisible(false);
  LouieSP1.setVisible(false);
  LouieSP2.setVisible(false);
  DanceShowTimer.setEnabled(true);
  DanceShowTimer2.setEnabled(true);
  static const Pose byDraw[] = {Right, Left, Up, Down};
  // The draw's range must equal the size of byDraw, or the index could run past its four entries.
  ShowPoseDraw = window.randomDraw(4);
  showPose(byDraw[ShowPoseDraw.zeroBasedIndex()]);
}

// Switches itself off, so it runs once for each pose that DanceShowTimer strikes.
void Stepcaller::DanceShowTimer2_Timer() {
  DanceShowTimer.setEnabled(true);
  DanceShowTimer2.setEnabled(false);
  normalReset();
}

// The spacebar uses the Mistake picture as a fifth move. A key outside the table leaves the
// current pose as it is.
void Stepcaller::Picture6_KeyDown(int code) {
  static const struct {
    int key;
    Pose pose;
  } keys[] = {{forms::keys::kLeft, Left},
              {forms::keys::kUp, Up},
              {forms::keys::kRight, Right},
              {forms::keys::kDown, Down},
              {forms::keys::kSpace, Mistake}};
  for (const auto& key : keys)
    if (code == key.key) strikePose(key.pose);
}

// Releasing any key restores the normal pose, even while another key is still held.
void Stepcaller::Picture6_KeyUp(int) {
  normalReset();
}

}  // namespace dance
