#include "fighting/brawlmark.h"

namespace fighting {

extern const std::string_view layoutText;

Brawlmark::Brawlmark(forms::Window& w)
    : LayoutBindings(w),
      window(w),
      actionButtons{&Command6, &Command7, &Command8, &Command9},
      opponentStats{&oo1, &oo2, &oo3, &oo4} {
  bindCreation();
  bindFight();
  bindTitle();
}

const forms::GameDefinition& definition() {
  static const auto game = forms::defineGame<Brawlmark>("Brawlmark", layoutText, "fighting");
  return game;
}

}  // namespace fighting
