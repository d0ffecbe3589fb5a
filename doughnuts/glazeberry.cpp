/*
 * Ties the named window fields to members, binds the four groups of handlers and supplies the
 * game's definition.
 */
#include "doughnuts/glazeberry.h"

namespace doughnuts {

extern const std::string_view layoutText;

// The members refer to values held by the window, which must therefore outlive the game.
Glazeberry::Glazeberry(forms::Window& w)
    : LayoutBindings(w),
      window(w),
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

// Built once, on the first call.
const forms::GameDefinition& definition() {
  static const auto game = forms::defineGame<Glazeberry>("Glazeberry", layoutText, "doughnuts");
  return game;
}

}  // namespace doughnuts
