#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "forms/window.h"

namespace forms {

// The N game-state fields NAME0 to NAME(N-1) of one array, declared in the window's state when
// it is bound and reached by their index; an index past them is a logic_error naming it.
template <std::size_t N>
class ValueArray {
 public:
  ValueArray(Window& window, const std::string& name) : name_(name) {
    for (std::size_t i = 0; i < N; ++i) fields_[i] = &window.field(name + std::to_string(i));
  }

  Value& operator[](int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= N)
      throw std::logic_error("the game declared no field " + name_ + std::to_string(index));
    return *fields_[static_cast<std::size_t>(index)];
  }

 private:
  std::string name_;
  std::array<Value*, N> fields_;
};

}  // namespace forms
