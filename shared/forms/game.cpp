/*
 * Builds the window, binds the game to it, then closes its state to new fields.
 */
#include "forms/game.h"

#include "forms/layout.h"

namespace forms {

Session::Session(const GameDefinition& definition)
    : definition_(definition),
      window_(buildWindow(definition.layout)),
      game_(definition.bind(*window_)) {
  window_->state().close();
}

}  // namespace forms
