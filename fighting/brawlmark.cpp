/*
 * Gathers the action buttons and opponent labels into arrays, then attaches the handlers by group.
 */
#include "fighting/brawlmark.h"

namespace fighting {

Brawlmark::Brawlmark(forms::Window& w)
    : LayoutBindings(w),
      window(w),
      actionButtons{&Command6, &Command7, &Command8, &Command9},
      opponentStats{&oo1, &oo2, &oo3, &oo4} {
  bindCreation();
  bindFight();
  bindTitle();
}

}  // namespace fighting
