/*
 * Resolves the elements of a control array once, at construction, into a table by index offset and
 * a list without gaps.
 */
#include "forms/control_array.h"

#include <algorithm>

#include "forms/indexed_name.h"

namespace forms {

ControlArray::ControlArray(Window& window, const std::string& name,
                           std::initializer_list<int> indices)
    : name_(name) {
  if (indices.size() == 0) return;
  first_ = std::min(indices);
  // Indices 2, 3 and 5 give first_ 2 and four slots, the third staying null.
  slots_.resize(std::max(indices) - first_ + 1);
  for (int index : indices) slots_[index - first_] = &window.control(name, index);
  for (Control* element : slots_)
    if (element) elements_.push_back(element);
}

void ControlArray::missing(int index) const {
  throw LayoutError("the layout has no control " + indexedName(name_, index));
}

}  // namespace forms
