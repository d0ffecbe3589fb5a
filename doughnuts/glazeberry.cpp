#include "doughnuts/glazeberry.h"

namespace doughnuts {

extern const std::string_view layoutText;

Glazeberry::Glazeberry(forms::Window& w) : LayoutBindings(w), window(w) {
  bindFlow();
  bindPlayer();
  bindPursuit();
  bindDoughnuts();
}

const forms::GameDefinition& definition() {
  static const auto game = forms::defineGame<Glazeberry>("Glazeberry", layoutText, "doughnuts");
  return game;
}

}  // namespace doughnuts
