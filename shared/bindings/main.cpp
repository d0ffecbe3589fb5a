// layout-bindings LAYOUT STATE NAMESPACE HEADER SOURCE
//
// Writes the declarations of a game's named controls, control arrays, menu items and timers
// (from its layout) and of its game-state fields and field arrays (from its state declaration)
// as NAMESPACE::LayoutBindings, a class the game's class derives from, each member a typed
// reference bound by name once when the window is built. The build runs it on every change
// of either file, so a name the code uses and they lack fails the build.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "bindings/bindings.h"
#include "bindings/fields.h"
#include "forms/layout.h"

namespace {

// The text of a file; a file that cannot be read is an error naming it.
std::string read(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  if (!in) throw std::runtime_error("cannot be read");
  return text.str();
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
  if (argc != 6) {
    std::cerr << "usage: layout-bindings LAYOUT STATE NAMESPACE HEADER SOURCE\n";
    return 2;
  }
  std::string reading = argv[1];  // the file an error names
  try {
    const auto window = forms::buildWindow(read(reading));
    auto members = bindings::members(*window);
    reading = argv[2];
    const auto fields = bindings::fieldMembers(read(reading), members);
    members.insert(members.end(), fields.begin(), fields.end());
    const std::string space = argv[3];
    write(argv[4], bindings::header(space, members));
    write(argv[5], bindings::source(space, space + "/layout_bindings.h", members));
  } catch (const std::exception& error) {
    std::cerr << reading << ": " << error.what() << "\n";
    return 1;
  }
}
