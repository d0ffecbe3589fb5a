#include "monkey/endings.h"

#include "monkey/event.h"

namespace monkey {

namespace {
template <typename Find>
bool ends(const forms::GameDefinition& game, Find find) {
  forms::Session session(game);
  forms::Window& window = session.window();
  window.load();
  apply(window, Event::clickOn(find(window)));
  return window.ended();
}

void menuItems(const forms::MenuItem& item, std::vector<const forms::MenuItem*>& into) {
  into.push_back(&item);
  for (auto& child : item.items()) menuItems(*child, into);
}
}  // namespace

std::vector<std::string> endingClicks(const forms::GameDefinition& game) {
  std::vector<std::string> found;
  forms::Session names(game);
  for (auto& c : names.window().allControls()) {
    if (!c->onClick) continue;
    const std::string name = c->name();
    const auto index = c->index();
    if (ends(game, [&](forms::Window& w) { return w.findControl(name, index); }))
      found.push_back("click " + c->displayName());
  }
  std::vector<const forms::MenuItem*> items;
  for (auto& top : names.window().menus()) menuItems(*top, items);
  for (const forms::MenuItem* m : items) {
    if (!m->onClick) continue;
    const std::string name = m->name();
    const auto index = m->index();
    if (ends(game, [&](forms::Window& w) { return w.findMenu(name, index); }))
      found.push_back("click " + m->displayName());
  }
  return found;
}

}  // namespace monkey
