/*
 * Finds the clicks that end a game by trying each on a fresh session, straight after load. One
 * more session, never loaded, only supplies the controls and menu items to try, so no try affects
 * another.
 */
#include "monkey/endings.h"

#include "monkey/event.h"

namespace monkey {

namespace {
void menuItems(const forms::MenuItem& item, std::vector<const forms::MenuItem*>& into) {
  // An item goes in before its children, at any depth, so one that opens a submenu is tried too if
  // it has a handler.
  into.push_back(&item);
  for (auto& child : item.items()) menuItems(*child, into);
}
}  // namespace

std::vector<std::string> endingClicks(const forms::GameDefinition& game,
                                      const std::function<void(const std::string&)>& tell) {
  auto ends = [&](const std::string& line, auto find) {
    tell("game " + game.program);
    tell(kEndingTry);
    forms::Session session(game);
    forms::Window& window = session.window();
    window.load();
    tell(line);
    apply(window, Event::clickOn(find(window)));
    tell(kWindowEnds);
    return window.ended();
  };
  std::vector<std::string> found;
  forms::Session names(game);
  for (auto& c : names.window().allControls()) {
    // Name and index are kept because the control belongs to the names session; each try must find
    // its counterpart in its own window.
    const std::string line = "click " + c->displayName(), name = c->name();
    const auto index = c->index();
    if (c->onClick && ends(line, [&](forms::Window& w) { return w.findControl(name, index); }))
      found.push_back(line);
  }
  std::vector<const forms::MenuItem*> items;
  for (auto& top : names.window().menus()) menuItems(*top, items);
  for (const forms::MenuItem* m : items) {
    const std::string line = "click " + m->displayName(), name = m->name();
    const auto index = m->index();
    if (m->onClick && ends(line, [&](forms::Window& w) { return w.findMenu(name, index); }))
      found.push_back(line);
  }
  return found;
}

}  // namespace monkey
