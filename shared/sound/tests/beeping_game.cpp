/*
 * Builds a small form game whose buttons beep a fixed number of times within one click handler and
 * then count the click. The constructor binds its handlers by the control names that the layout
 * gives.
 */
#include "sound/tests/beeping_game.h"

namespace sound_test {

namespace {
class BeepingGame : public forms::Game {
 public:
  explicit BeepingGame(forms::Window& w) {
    w.field("Clicks");
    w.onLoad = [&w] { w.field("Clicks") = 0; };
    // The first pair is spelled out because the list's element type is deduced from it. The
    // handlers outlive the loop, so each keeps its own copy of the number.
    for (const auto& [button, beeps] : {std::pair{"One", 1}, {"Three", 3}, {"Five", 5}})
      w.control(button).onClick = [&w, beeps] {
        for (int i = 0; i < beeps; ++i) w.beep();
        // One per click, not per beep: Five adds 1.
        w.field("Clicks") += 1;
      };
    w.control("Exit").onClick = [&w] { w.end(); };
  }
};

const char* kLayout = R"({
  "form": {"name": "Form1", "caption": "Beep Test Window", "width": 4800, "height": 1200},
  "controls": [
    {"name": "One", "kind": "CommandButton", "left": 120, "top": 120, "width": 1000, "height": 600, "caption": "One"},
    {"name": "Three", "kind": "CommandButton", "left": 1300, "top": 120, "width": 1000, "height": 600, "caption": "Three"},
    {"name": "Five", "kind": "CommandButton", "left": 2480, "top": 120, "width": 1000, "height": 600, "caption": "Five"},
    {"name": "Exit", "kind": "CommandButton", "left": 3660, "top": 120, "width": 1000, "height": 600, "caption": "Exit"}
  ]})";
}  // namespace

const forms::GameDefinition& beepingGame() {
  // Built at the first call and shared by later ones, so the reference stays good.
  static const forms::GameDefinition game =
      forms::defineGame<BeepingGame>(kProgram, kLayout, "beeping");
  return game;
}

}  // namespace sound_test
