/*
 * Menus own their items and hand them the same change flag, so a real change at any depth sets it.
 */
#include "forms/menu.h"

#include "forms/indexed_name.h"

namespace forms {

std::string MenuItem::displayName() const {
  return indexedName(name_, index_);
}

MenuItem& MenuItem::addItem(std::string name, std::optional<int> index) {
  items_.push_back(std::make_unique<MenuItem>(std::move(name), index, this, changeSink_));
  return *items_.back();
}

bool MenuItem::reachable() const {
  for (const MenuItem* m = this; m; m = m->parent_)
    if (!m->visible_ || !m->enabled_) return false;
  return true;
}

void checkOnly(MenuItem& chosen, std::initializer_list<MenuItem*> group) {
  // chosen must be in the group itself, or every mark in it is cleared.
  for (MenuItem* item : group) item->setChecked(item == &chosen);
}

}  // namespace forms
