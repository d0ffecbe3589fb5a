#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "forms/window.h"

namespace forms {

// The elements of one control array of the layout, reached by their index; iterating visits
// them in index order. An index the layout lacks is a LayoutError naming the element.
class ControlArray {
 public:
  ControlArray(Window& window, const std::string& name, std::initializer_list<int> indices);

  // Inline, since handlers index arrays in their polls every millisecond.
  Control& operator[](int index) const {
    const auto slot = static_cast<std::size_t>(index - first_);
    if (slot >= slots_.size() || !slots_[slot]) missing(index);
    return *slots_[slot];
  }
  std::size_t size() const { return elements_.size(); }

  class Iterator {
   public:
    explicit Iterator(std::vector<Control*>::const_iterator at) : at_(at) {}
    Control& operator*() const { return **at_; }
    Iterator& operator++() {
      ++at_;
      return *this;
    }
    bool operator==(const Iterator&) const = default;

   private:
    std::vector<Control*>::const_iterator at_;
  };
  Iterator begin() const { return Iterator(elements_.begin()); }
  Iterator end() const { return Iterator(elements_.end()); }

 private:
  [[noreturn]] void missing(int index) const;
  std::string name_;
  int first_ = 0;
  std::vector<Control*> slots_;     // by index - first_; nullptr where the layout has a gap
  std::vector<Control*> elements_;  // in index order, without gaps
};

}  // namespace forms
