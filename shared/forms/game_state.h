#pragma once

#include <map>
#include <memory>
#include <string>

#include "forms/value.h"

namespace forms {

// The window-level values of one game. A game declares each field by name when it binds
// its window and keeps the reference; nothing else can add fields later.
class GameState {
 public:
  Value& field(const std::string& name);
  Value* find(const std::string& name);

 private:
  std::map<std::string, std::unique_ptr<Value>> fields_;
};

}  // namespace forms
