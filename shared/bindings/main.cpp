// layout-bindings LAYOUT NAMESPACE HEADER SOURCE
//
// Writes the declarations of a game's named controls, control arrays, menu items and timers
// as NAMESPACE::LayoutBindings, a class the game's class derives from, each member a typed
// reference bound by name once when the window is built. The build runs it on every change
// of the layout, so a name the code uses and the layout lacks fails the build.
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "forms/layout.h"

namespace {

struct Member {
  std::string type;
  std::string name;
  std::string binding;  // the initialiser, given the window w
};

std::string quoted(const std::string& name) {
  return "\"" + name + "\"";
}

// Controls in layout order; the elements of an array make one member where the first stands.
void addControls(const forms::Window& window, std::vector<Member>& members) {
  std::map<std::string, std::string> indices;  // of each control array: "0, 1, 2"
  for (const auto& control : window.allControls()) {
    if (!control->index()) continue;
    auto& list = indices[control->name()];
    list += (list.empty() ? "" : ", ") + std::to_string(*control->index());
  }
  std::set<std::string> added;
  for (const auto& control : window.allControls()) {
    const std::string& name = control->name();
    if (!added.insert(name).second) continue;
    auto array = indices.find(name);
    if (array == indices.end())
      members.push_back({"forms::Control&", name, "w.control(" + quoted(name) + ")"});
    else
      members.push_back(
          {"forms::ControlArray", name, "w, " + quoted(name) + ", {" + array->second + "}"});
  }
}

void addMenus(const std::vector<std::unique_ptr<forms::MenuItem>>& items,
              std::vector<Member>& members) {
  for (const auto& item : items) {
    members.push_back({"forms::MenuItem&", item->name(), "w.menu(" + quoted(item->name()) + ")"});
    addMenus(item->items(), members);
  }
}

std::string header(const std::string& space, const std::vector<Member>& members) {
  std::ostringstream out;
  out << "// Written by layout-bindings from the layout; change the layout, not this file.\n"
      << "#pragma once\n\n#include \"forms/control_array.h\"\n#include \"forms/window.h\"\n\n"
      << "namespace " << space << " {\n\n"
      << "// The named parts of the stored layout, bound once when the window is built.\n"
      << "class LayoutBindings {\n protected:\n"
      << "  explicit LayoutBindings(forms::Window& w);\n\n";
  for (const auto& m : members) out << "  " << m.type << " " << m.name << ";\n";
  out << "};\n\n}  // namespace " << space << "\n";
  return out.str();
}

std::string source(const std::string& space, const std::string& headerName,
                   const std::vector<Member>& members) {
  std::ostringstream out;
  out << "// Written by layout-bindings from the layout; change the layout, not this file.\n"
      << "#include \"" << headerName << "\"\n\n"
      << "namespace " << space << " {\n\n"
      << "LayoutBindings::LayoutBindings(forms::Window& w)";
  const char* separator = "\n    : ";
  for (const auto& m : members) {
    out << separator << m.name << "(" << m.binding << ")";
    separator = ",\n      ";
  }
  out << " {}\n\n}  // namespace " << space << "\n";
  return out.str();
}

// Rewrites a file only when its text changes, so that the sources including it stay built.
void write(const std::string& path, const std::string& text) {
  std::ifstream in(path);
  std::stringstream old;
  old << in.rdbuf();
  if (in && old.str() == text) return;
  std::ofstream(path) << text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: layout-bindings LAYOUT NAMESPACE HEADER SOURCE\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  std::stringstream text;
  text << in.rdbuf();
  if (!in) {
    std::cerr << argv[1] << ": cannot be read\n";
    return 1;
  }
  try {
    const auto window = forms::buildWindow(text.str());
    std::vector<Member> members;
    addControls(*window, members);
    addMenus(window->menus(), members);
    for (const auto& timer : window->timers())
      members.push_back({"forms::Timer&", timer->name(), "w.timer(" + quoted(timer->name()) + ")"});
    const std::string space = argv[2];
    write(argv[3], header(space, members));
    write(argv[4], source(space, space + "/layout_bindings.h", members));
  } catch (const std::exception& error) {
    std::cerr << argv[1] << ": " << error.what() << "\n";
    return 1;
  }
}
