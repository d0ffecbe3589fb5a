#include "dance/stepcaller.h"

namespace dance {

extern const std::string_view layoutText;

Stepcaller::Stepcaller(forms::Window& w)
    : window(w),
      CodeFrame(w.control("CodeFrame")),
      Command2(w.control("Command2")),
      CodeTextBox(w.control("CodeTextBox")),
      CodeLabelX{&w.control("CodeLabelX", 0), &w.control("CodeLabelX", 1),
                 &w.control("CodeLabelX", 2), &w.control("CodeLabelX", 3)},
      HelpFrame(w.control("HelpFrame")),
      HelperLabel(w.control("HelperLabel")),
      AboutFrame(w.control("AboutFrame")),
      AboutImage{&w.control("AboutImage", 0), &w.control("AboutImage", 1)},
      Ready(w.control("Ready")),
      Command1(w.control("Command1")),
      Picture6(w.control("Picture6")),
      Frame1(w.control("Frame1")),
      GreenLight(w.control("Shape1", 0)),
      RedLight(w.control("Shape1", 2)),
      Frame2(w.control("Frame2")),
      Frame3(w.control("Frame3")),
      Frame4(w.control("Frame4")),
      LouieSP1(w.control("LouieSP1")),
      LouieSP2(w.control("LouieSP2")),
      dancers{},
      directions{{{&w.control("Picture1"), 37, "Left!", Left},
                  {&w.control("Picture2"), 38, "Up!", Up},
                  {&w.control("Picture3"), 39, "Right!", Right},
                  {&w.control("Picture4"), 40, "Down!", Down}}},
      Label2{&w.control("Label2", 0), &w.control("Label2", 1)},
      Info(w.control("Info")),
      Label1(w.control("Label1")),
      Timer2(w.timer("Timer2")),
      AboutTimer(w.timer("AboutTimer")),
      DanceShowTimer2(w.timer("DanceShowTimer2")),
      DanceShowTimer(w.timer("DanceShowTimer")),
      XNEWtimer(w.timer("XNEWtimer")),
      SpecialTimer(w.timer("SpecialTimer")),
      CountdownAlarm(w.timer("CountdownAlarm")),
      LevelTimer(w.timer("LevelTimer")),
      Ender(w.timer("Ender")),
      PointsTimer(w.timer("PointsTimer")),
      Countdown(w.timer("Countdown")),
      Timer1(w.timer("Timer1")),
      Exit(w.menu("Exit")),
      Mode(w.menu("Mode")),
      GameMode(w.menu("GameMode")),
      FreeDanceMode(w.menu("FreeDanceMode")),
      DanceShowMode(w.menu("DanceShowMode")),
      CharacterSelection(w.menu("CharacterSelection")),
      RobinSelect(w.menu("RobinSelect")),
      Robin2Select(w.menu("Robin2Select")),
      DiscoLouieSelect(w.menu("DiscoLouieSelect")),
      Codes(w.menu("Codes")),
      InsertCode(w.menu("InsertCode")),
      Gameplay(w.menu("Gameplay")),
      CharHelp(w.menu("CharHelp")),
      ModesofPlay(w.menu("ModesofPlay")),
      CodesHelp(w.menu("CodesHelp")),
      About(w.menu("About")),
      Level(w.field("Level")),
      Points(w.field("Points")),
      Skill(w.field("Skill")),
      Mistakes(w.field("Mistakes")),
      SpecialStep(w.field("SpecialStep")),
      GameWon(w.field("GameWon")),
      CallDraw(w.field("CallDraw")),
      ShowPoseDraw(w.field("ShowPoseDraw")),
      AboutFrameStep(w.field("AboutFrameStep")) {
  for (std::size_t d = 0; d < dancers.size(); ++d) {
    static const char* const prefixes[] = {"Robin", "Robin2", "Louie"};
    static const char* const poses[] = {"Normal", "Left", "Right", "Up", "Down", "Mistake"};
    for (int pose = 0; pose < PoseCount; ++pose)
      dancers[d][pose] = &w.control(std::string(prefixes[d]) + poses[pose]);
  }
  bindFloor();
  bindChallenge();
  bindLevels();
  bindModes();
}

const forms::GameDefinition& definition() {
  static const auto game = forms::defineGame<Stepcaller>("Stepcaller", layoutText, "dance");
  return game;
}

}  // namespace dance
