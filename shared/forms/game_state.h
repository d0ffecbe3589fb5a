#pragma once

#include <map>
#include <memory>
#include <string>

#include "forms/value.h"

namespace forms {

// The window-level values of one game, by name. The game's generated bindings declare each
// field of its state declaration when it binds its window and keep the reference; then the
// session closes the fields, and naming a new one is an error.
class GameState {
 public:
  // The field of that name; while the fields are open, a new name makes an empty one.
  Value& field(const std::string& name);
  Value* find(const std::string& name);
  void close() { open_ = false; }

 private:
  std::map<std::string, std::unique_ptr<Value>> fields_;
  bool open_ = true;
};

}  // namespace forms
