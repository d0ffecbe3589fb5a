#include "ants/swarmstop.h"

namespace ants {

extern const std::string_view layoutText;

Swarmstop::Lane Swarmstop::bindLane(forms::Window& w, const std::string& name, int lastStep,
                                    forms::Value* redHits) {
  std::vector<forms::Control*> steps;
  for (int k = 1; k <= lastStep; ++k) steps.push_back(&w.control(name + std::to_string(k)));
  return {w.timer(name + "Timer"), std::move(steps), w.control(name), w.field(name + "Step"),
          redHits};
}

Swarmstop::Swarmstop(forms::Window& w)
    : window(w),
      Title1(w.control("Title1")),
      Title3(w.control("Title3")),
      Image1(w.control("Image1")),
      Image2(w.control("Image2")),
      RegularSpraysLeft(w.control("RegularSpraysLeft")),
      SuperSpraysLeft(w.control("SuperSpraysLeft")),
      SelectedSpraySuper(w.control("SelectedSpraySuper")),
      SelectedSprayRegular(w.control("SelectedSprayRegular")),
      Picture1(w.control("Picture1")),
      ScoreLabel(w.control("ScoreLabel")),
      Info(w.control("Info")),
      regularCans{&w.control("RCan1"), &w.control("RCan2"), &w.control("RCan3"),
                  &w.control("RCan4")},
      superCans{&w.control("SCan1"), &w.control("SCan2"), &w.control("SCan3"), &w.control("SCan4")},
      Title1Timer(w.timer("Title1Timer")),
      Title3Timer(w.timer("Title3Timer")),
      SpraysLeftTimer(w.timer("SpraysLeftTimer")),
      GameOver(w.timer("GameOver")),
      Difficulty(w.timer("Difficulty")),
      AntTimer(w.timer("AntTimer")),
      ScoreTimer(w.timer("ScoreTimer")),
      MoreCansTimer(w.timer("MoreCansTimer")),
      File(w.menu("File")),
      NewGame(w.menu("NewGame")),
      Exit(w.menu("Exit")),
      Diff(w.menu("Diff")),
      Easy(w.menu("Easy")),
      Medium(w.menu("Medium")),
      Hard(w.menu("Hard")),
      Help(w.menu("Help")),
      HowToPlay(w.menu("HowToPlay")),
      DifficultyLevel(w.field("DifficultyLevel")),
      SelectedSpray(w.field("SelectedSpray")),
      RegularSprays(w.field("RegularSprays")),
      SuperSprays(w.field("SuperSprays")),
      LeftAntRHits(w.field("LeftAntRHits")),
      UpAntRHits(w.field("UpAntRHits")),
      RightAntRHits(w.field("RightAntRHits")),
      DownAntRHits(w.field("DownAntRHits")),
      AntsKilled(w.field("AntsKilled")),
      MoreCansTicks(w.field("MoreCansTicks")),
      SpawnDraw(w.field("SpawnDraw")),
      CanDraw(w.field("CanDraw")),
      CanBonus(w.field("CanBonus")),
      lanes{
          bindLane(w, "LeftAntB", 4, nullptr),         bindLane(w, "UpAntB", 5, nullptr),
          bindLane(w, "RightAntB", 4, nullptr),        bindLane(w, "DownAntB", 5, nullptr),
          bindLane(w, "LeftAntR", 4, &LeftAntRHits),   bindLane(w, "UpAntR", 5, &UpAntRHits),
          bindLane(w, "RightAntR", 4, &RightAntRHits), bindLane(w, "DownAntR", 5, &DownAntRHits)} {
  bindLifecycle();
  bindLanes();
  bindSpraying();
  bindCans();
}

const forms::GameDefinition& definition() {
  static const auto game = forms::defineGame<Swarmstop>("Swarmstop", layoutText, "ants");
  return game;
}

}  // namespace ants
