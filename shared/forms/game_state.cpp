#include "forms/game_state.h"

namespace forms {

Value& GameState::field(const std::string& name) {
  auto& slot = fields_[name];
  if (!slot) slot = std::make_unique<Value>();
  return *slot;
}

Value* GameState::find(const std::string& name) {
  auto it = fields_.find(name);
  return it == fields_.end() ? nullptr : it->second.get();
}

}  // namespace forms
