/*
 * Wires the game to its window by looking up its named values and installing four groups of
 * handlers. The groups work together through these values: Dead1_Timer, for one, writes the
 * distances that BadMove_Timer reads to choose between chasing and wandering.
 */
#include "blocks/squaretrek.h"

namespace blocks {

extern const std::string_view layoutText;

Squaretrek::Squaretrek(forms::Window& w)
    : LayoutBindings(w),
      window(w),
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
  // Each of these sets handlers on controls and timers of its own, so their order is free.
  bindField();
  bindPlayer();
  bindBad();
  bindMenus();
}

const forms::GameDefinition& definition() {
  // Built on the first call and reused by later ones.
  static const auto game = forms::defineGame<Squaretrek>("Squaretrek", layoutText, "blocks");
  return game;
}

}  // namespace blocks
