// layout-bindings LAYOUT NAMESPACE HEADER SOURCE
//
// Writes the declarations of a game's named controls, control arrays, menu items and timers
// as NAMESPACE::LayoutBindings, a class the game's class derives from, each member a typed
// reference bound by name once when the window is built. The build runs it on every change
// of the layout, so a name the code uses and the layout lacks fails the build.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "bindings/bindings.h"
#include "forms/layout.h"

namespace {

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
    const auto members = bindings::members(*window);
    const std::string space = argv[2];
    write(argv[3], bindings::header(space, members));
    write(argv[4], bindings::source(space, space + "/layout_bindings.h", members));
  } catch (const std::exception& error) {
    std::cerr << argv[1] << ": " << error.what() << "\n";
    return 1;
  }
}
