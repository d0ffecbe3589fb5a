/*
 * Attaches the board game's handlers to its window, group by group.
 */
#include "doughnuts/glazeberry.h"

namespace doughnuts {

Glazeberry::Glazeberry(forms::Window& w) : LayoutBindings(w), window(w) {
  bindFlow();
  bindPlayer();
  bindPursuit();
  bindDoughnuts();
}

}  // namespace doughnuts
