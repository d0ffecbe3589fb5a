#include "blocks/squaretrek.h"

namespace blocks {

extern const std::string_view layoutText;

Squaretrek::Squaretrek(forms::Window& w) : LayoutBindings(w), window(w) {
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
