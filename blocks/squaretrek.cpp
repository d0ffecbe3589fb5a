/*
 * Connects the window's controls to their handlers, one group at a time.
 */
#include "blocks/squaretrek.h"

namespace blocks {

Squaretrek::Squaretrek(forms::Window& w) : LayoutBindings(w), window(w) {
  bindField();
  bindPlayer();
  bindBad();
  bindMenus();
}

}  // namespace blocks
