/*
 * Finds a game's values by name and creates missing ones only until the state is closed.
 */
#include "forms/game_state.h"

#include <stdexcept>

namespace forms {

Value& GameState::field(const std::string& name) {
  if (Value* value = find(name)) return *value;
  if (!open_) throw std::logic_error("the game declared no field " + name + " when it bound");
  // Each Value has its own allocation, so references given out earlier survive later additions.
  return *(fields_[name] = std::make_unique<Value>());
}

Value* GameState::find(const std::string& name) {
  auto it = fields_.find(name);
  return it == fields_.end() ? nullptr : it->second.get();
}

}  // namespace forms
