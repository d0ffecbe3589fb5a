#include "blocks/squaretrek.h"

namespace blocks {

extern const std::string_view layoutText;

Squaretrek::Squaretrek(forms::Window& w)
    : window(w),
      InfoFrame(w.control("InfoFrame")),
      InfoFrameLabel(w.control("InfoFrameLabel")),
      InfoDone(w.control("InfoDone")),
      Picture2(w.control("Picture2")),
      Picture1(w.control("Picture1")),
      InfoLabel(w.control("InfoLabel")),
      SBLabel(w.control("SBLabel")),
      Frame11(w.control("Frame11")),
      Warning(w.control("Warning")),
      Good(w.control("Good")),
      Bad(w.control("Bad")),
      Warp11(w.control("Warp11")),
      Block{},
      SBTimer(w.timer("SBTimer")),
      Leveler(w.timer("Leveler")),
      WarpTimer(w.timer("WarpTimer")),
      BadDown(w.timer("BadDown")),
      BadRightt(w.timer("BadRightt")),
      BadUp(w.timer("BadUp")),
      BadLeftt(w.timer("BadLeftt")),
      GettingBlocks(w.timer("GettingBlocks")),
      BadMove(w.timer("BadMove")),
      Dead1(w.timer("Dead1")),
      NewGame(w.menu("NewGame")),
      Pause(w.menu("Pause")),
      Exit(w.menu("Exit")),
      htp1(w.menu("htp1")),
      htp2(w.menu("htp2")),
      htp3(w.menu("htp3")),
      Level(w.field("Level")),
      PlayerStep(w.field("PlayerStep")),
      BadStep(w.field("BadStep")),
      SpeedBoosts(w.field("SpeedBoosts")),
      DistanceY(w.field("DistanceY")),
      DistanceX(w.field("DistanceX")),
      WanderSteps(w.field("WanderSteps")),
      BlockCoord(w.field("BlockCoord")),
      BadCoord(w.field("BadCoord")),
      BadChoice(w.field("BadChoice")),
      GoodCentreX(w.field("GoodCentreX")),
      GoodCentreY(w.field("GoodCentreY")),
      BadCentreX(w.field("BadCentreX")),
      BadCentreY(w.field("BadCentreY")) {
  for (int i = 0; i < kBlocks; ++i) Block[i] = &w.control("Block", i);
  bindField();
  bindPlayer();
  bindBad();
  bindMenus();
}

const forms::GameDefinition& definition() {
  static const auto game = forms::defineGame<Squaretrek>("Squaretrek", layoutText, "blocks");
  return game;
}

}  // namespace blocks
