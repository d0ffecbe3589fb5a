#pragma once

#include <optional>
#include <string>

namespace forms {

// How a layout name reads with its control-array index: "Block(3)", or just "Label1".
inline std::string indexedName(const std::string& name, std::optional<int> index) {
  return index ? name + "(" + std::to_string(*index) + ")" : name;
}

}  // namespace forms
