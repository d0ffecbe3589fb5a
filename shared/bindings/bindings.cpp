/*
 * Turns a built window into a flat list of member descriptions, then prints such a list as C++
 * text for a class declaration and its constructor. The listing half walks controls, menus and
 * timers and writes each binding as an expression on a window called w. The printing half knows
 * nothing of windows, so a caller can append further members to the list before passing it on.
 * Both printers must be given the same list in the same order, or the two generated files will not
 * match.
 */
#include "bindings/bindings.h"

#include <map>
#include <set>
#include <sstream>

namespace bindings {

namespace {

const char* const kWritten =
    "// Written by layout-bindings from the layout and the state declaration; change those, not\n"
    "// this file.\n";

std::string quoted(const std::string& name) {
  return "\"" + name + "\"";
}

// Controls in layout order; the elements of an array make one member where the first stands.
void addControls(const forms::Window& window, std::vector<Member>& members) {
  // Gathered in a pass of its own, because the member is written at the first element, when later
  // ones have not been met. Indices keep layout order, so elements stored as 2 then 0 give "2, 0".
  std::map<std::string, std::string> indices;  // of each control array: "0, 1, 2"
  for (const auto& control : window.allControls()) {
    if (!control->index()) continue;
    auto& list = indices[control->name()];
    list += (list.empty() ? "" : ", ") + std::to_string(*control->index());
  }
  std::set<std::string> added;
  for (const auto& control : window.allControls()) {
    const std::string& name = control->name();
    // Later elements of an array stop here, as their indices are already in the list.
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
  // Each item is added before the recursion into its own items, which puts a menu ahead of its
  // submenu. An item without children ends the recursion.
  for (const auto& item : items) {
    members.push_back({"forms::MenuItem&", item->name(), "w.menu(" + quoted(item->name()) + ")"});
    addMenus(item->items(), members);
  }
}

}  // namespace

std::vector<Member> members(const forms::Window& window) {
  std::vector<Member> members;
  addControls(window, members);
  addMenus(window.menus(), members);
  for (const auto& timer : window.timers())
    members.push_back({"forms::Timer&", timer->name(), "w.timer(" + quoted(timer->name()) + ")"});
  return members;
}

std::string header(const std::string& space, const std::vector<Member>& members) {
  std::ostringstream out;
  out << kWritten << "#pragma once\n\n#include \"forms/control_array.h\"\n"
      << "#include \"forms/value_array.h\"\n#include \"forms/window.h\"\n\n"
      << "namespace " << space << " {\n\n"
      << "// The named parts of the stored layout and the game's state fields, bound once when "
         "the\n"
      << "// window is built.\n"
      << "class LayoutBindings {\n protected:\n"
      << "  explicit LayoutBindings(forms::Window& w);\n\n";
  // C++ initialises members in the order declared here, whatever order the constructor lists them
  // in.
  for (const auto& m : members) out << "  " << m.type << " " << m.name << ";\n";
  out << "};\n\n}  // namespace " << space << "\n";
  return out.str();
}

std::string source(const std::string& space, const std::string& headerName,
                   const std::vector<Member>& members) {
  std::ostringstream out;
  // With no members the parameter is left unnamed, since nothing in the generated constructor
  // would use it.
  out << kWritten << "#include \"" << headerName << "\"\n\n"
      << "namespace " << space << " {\n\n"
      << "LayoutBindings::LayoutBindings(forms::Window&" << (members.empty() ? ")" : " w)");
  // The first member follows the colon and later ones a comma, so an empty list prints neither and
  // leaves a plain empty body.
  const char* separator = "\n    : ";
  for (const auto& m : members) {
    out << separator << m.name << "(" << m.binding << ")";
    separator = ",\n      ";
  }
  out << " {}\n\n}  // namespace " << space << "\n";
  return out.str();
}

}  // namespace bindings
