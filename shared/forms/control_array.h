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

  Control& operator[](int index) const;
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
  std::string name_;
  int first_ = 0;
  std::vector<Control*> slots_;     // by index - first_; nullptr where the layout has a gap
  std::vector<Control*> elements_;  // in index order, without gaps
};

}  // namespace forms
