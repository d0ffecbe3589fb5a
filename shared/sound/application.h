#pragma once

#include <string>

namespace sound {

// A program as the desktop's sound server, its mixers and its rules know it.
struct Application {
  std::string name;      // its title, as its desktop entry names it
  std::string id;        // the name of its desktop entry
  std::string iconName;  // the name its icon is installed under
};

}  // namespace sound
