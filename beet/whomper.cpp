#include "beet/whomper.h"

namespace beet {

extern const std::string_view layoutText;

Whomper::Whomper(forms::Window& w)
    : window(w),
      Command1(w.control("Command1")),
      Command2(w.control("Command2")),
      Command3(w.control("Command3")),
      Text1(w.control("Text1")),
      Label1(w.control("Label1")),
      Label2(w.control("Label2")),
      Label3(w.control("Label3")),
      Label4(w.control("Label4")),
      Label5(w.control("Label5")),
      Picture11(w.control("Picture11")),
      Picture12(w.control("Picture12")),
      cells{},
      Timer1(w.timer("Timer1")),
      Timer2(w.timer("Timer2")),
      Timer3(w.timer("Timer3")),
      Timer4(w.timer("Timer4")),
      Timer5(w.timer("Timer5")),
      Timer6(w.timer("Timer6")),
      Timer7(w.timer("Timer7")),
      Start2(w.menu("Start2")),
      Exit(w.menu("Exit")),
      Easy(w.menu("Easy")),
      Medium(w.menu("Medium")),
      Hard(w.menu("Hard")),
      Rules(w.menu("Rules")),
      BeetCell(w.field("BeetCell")),
      GameArmed(w.field("GameArmed")),
      Points(w.field("Points")),
      HitSinceMove(w.field("HitSinceMove")),
      BonusDraw(w.field("BonusDraw")),
      BonusHit(w.field("BonusHit")),
      CheatOn(w.field("CheatOn")),
      CheatBlink(w.field("CheatBlink")) {
  for (int cell = 1; cell <= 9; ++cell)
    cells[cell - 1] = &w.control("Picture" + std::to_string(cell));
  bindBoard();
  bindMenus();
}

const forms::GameDefinition& definition() {
  static const auto game = forms::defineGame<Whomper>("Whomper", layoutText, "beet");
  return game;
}

}  // namespace beet
