#include "anvils/dropwatch.h"

namespace anvils {

extern const std::string_view layoutText;

Dropwatch::Lane Dropwatch::bindLane(forms::Window& w, int guy, const std::string& anvil,
                                    const std::string& timer, const std::string& counter) {
  // Steps 1 to 5 carry the numbers 1 to 5, step 6 the bare name, steps 7 to 9 the numbers 6 to 8.
  std::array<forms::Control*, 9> steps{};
  for (int step = 1; step <= 9; ++step) {
    std::string name = anvil;
    if (step != 6) name += std::to_string(step < 6 ? step : step - 1);
    steps[step - 1] = &w.control(name);
  }
  return Lane{w.control("Guy" + std::to_string(guy)), steps, w.timer(timer), w.field(counter)};
}

Dropwatch::Dropwatch(forms::Window& w)
    : window(w),
      GameOverImage(w.control("GameOverImage")),
      Title1(w.control("Title1")),
      Title3(w.control("Title3")),
      Label1(w.control("Label1")),
      PointsImage(w.control("PointsImage")),
      StartGameButton(w.control("StartGameButton")),
      TitleTimer(w.timer("TitleTimer")),
      AlwaysTimer(w.timer("AlwaysTimer")),
      DeadTimer(w.timer("DeadTimer")),
      RandomAnvilsTimer(w.timer("RandomAnvilsTimer")),
      RandomAnvilsTimer2(w.timer("RandomAnvilsTimer2")),
      File(w.menu("File")),
      NewGame(w.menu("NewGame")),
      HighScoreInfo(w.menu("HighScoreInfo")),
      HighScore(w.menu("HighScore")),
      Exit(w.menu("Exit")),
      GameHelp(w.menu("GameHelp")),
      HelpMove(w.menu("HelpMove")),
      HelpDodge(w.menu("HelpDodge")),
      HelpDont(w.menu("HelpDont")),
      Score(w.field("Score")),
      BestScore(w.field("BestScore")),
      TitleStep(w.field("TitleStep")),
      GameRunning(w.field("GameRunning")),
      Crushed(w.field("Crushed")),
      lanes{bindLane(w, 1, "aa", "Timer1", "FallStepA"), bindLane(w, 2, "b", "bTimer", "FallStepB"),
            bindLane(w, 3, "c", "cTimer", "FallStepC"), bindLane(w, 4, "d", "dTimer", "FallStepD"),
            bindLane(w, 5, "e", "eTimer", "FallStepE")},
      spawners{Spawner{RandomAnvilsTimer, w.field("SpawnLane"), w.field("SpeedUpLane")},
               Spawner{RandomAnvilsTimer2, w.field("SpawnLane2"), w.field("SpeedUpLane2")}} {
  bindLanes();
  bindPlayer();
  bindTitle();
}

const forms::GameDefinition& definition() {
  static const auto game = forms::defineGame<Dropwatch>("Dropwatch", layoutText, "anvils");
  return game;
}

}  // namespace anvils
