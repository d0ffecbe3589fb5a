#include "doughnuts/glazeberry.h"

namespace doughnuts {

extern const std::string_view layoutText;

Glazeberry::Glazeberry(forms::Window& w)
    : window(w),
      Good1(bindSprites("Good1")),
      Bad1(bindSprites("Bad1")),
      Regular(bindSprites("Regular")),
      Sprinkled(bindSprites("Sprinkled")),
      Title{&w.control("Title", 0), &w.control("Title", 1)},
      Eat(w.control("Eat")),
      PointsLabel(w.control("PointsLabel")),
      Label1(w.control("Label1")),
      Label6(w.control("Label6")),
      StartGame(w.control("StartGame")),
      VelkoraLabel(w.control("VelkoraLabel")),
      HowToPlayFrame(w.control("HowToPlayFrame")),
      AboutFrame(w.control("AboutFrame")),
      Command1(w.control("Command1")),
      Command2(w.control("Command2")),
      Picture1(w.control("Picture1")),
      Image1(w.control("Image1")),
      StartScreenTimer(w.timer("StartScreenTimer")),
      Timer1(w.timer("Timer1")),
      VelkoraLabelTimer(w.timer("VelkoraLabelTimer")),
      GameOverWatch(w.timer("GameOverWatch")),
      GetDougnuts(w.timer("GetDougnuts")),
      RegularTimer(w.timer("RegularTimer")),
      SprinkledTimer(w.timer("SprinkledTimer")),
      BadMover(w.timer("BadMover")),
      BadMoverU(w.timer("BadMoverU")),
      BadMoverL(w.timer("BadMoverL")),
      BadMoverR(w.timer("BadMoverR")),
      BadMoverD(w.timer("BadMoverD")),
      NewGameInMenu(w.menu("NewGameInMenu")),
      Exit(w.menu("Exit")),
      HowToPlay(w.menu("HowToPlay")),
      About(w.menu("About")),
      SprinkledCell(w.field("SprinkledCell")),
      SprinkleRoll(w.field("SprinkleRoll")),
      RegularCell(w.field("RegularCell")),
      Points(w.field("Points")),
      PointsBefore(w.field("PointsBefore")),
      TitleDonutRoll(w.field("TitleDonutRoll")),
      PlayerCell(w.field("PlayerCell")),
      Coin(w.field("Coin")),
      BadCell(w.field("BadCell")) {
  bindFlow();
  bindPlayer();
  bindPursuit();
  bindDoughnuts();
}

Glazeberry::Sprites Glazeberry::bindSprites(const std::string& name) {
  Sprites sprites{};
  for (int cell = 0; cell < kCells; ++cell) sprites[cell] = &window.control(name, cell);
  return sprites;
}

const forms::GameDefinition& definition() {
  static const auto game = forms::defineGame<Glazeberry>("Glazeberry", layoutText, "doughnuts");
  return game;
}

}  // namespace doughnuts
