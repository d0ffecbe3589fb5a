#pragma once

#include <string>
#include <vector>

#include "forms/window.h"

namespace bindings {

// One member of a game's LayoutBindings class.
struct Member {
  std::string type;     // "forms::Control&", "forms::ControlArray", "forms::Value&", ...
  std::string name;     // the layout's or the state declaration's name
  std::string binding;  // what initialises it, given the window w
};

// The members for a built window: its controls in layout order (the elements of a control
// array make one member where the first of them stands), then its menu items, submenus'
// items after their menu, then its timers.
std::vector<Member> members(const forms::Window& window);

// The class NAMESPACE::LayoutBindings with these members (the layout's, then the state
// fields'), declared in the header and defined in the source, which includes the header by
// headerName.
std::string header(const std::string& space, const std::vector<Member>& members);
std::string source(const std::string& space, const std::string& headerName,
                   const std::vector<Member>& members);

}  // namespace bindings
