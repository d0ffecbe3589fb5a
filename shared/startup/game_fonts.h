#pragma once

#include <fontconfig/fontconfig.h>

#include <string>

namespace view {

// Sets fontconfig up, before Qt's first font, with the desktop's font folders and the rules
// Debian draws the set-up's fonts by, in place of the desktop's whole configuration: reading
// its fifty rule files cost more than an empty window's start. Each font the games draw with
// comes from the set-up's own files alone (another version or form of its family elsewhere
// is left out), and the desktop's fonts give the letters those lack (other scripts, emoji).
void loadGameFonts();

// That configuration, with every folder it reads placed under `root` ("" for the machine's
// own; the user's font folders only then), or nullptr where fontconfig cannot make it.
FcConfig* makeGameFontConfig(const std::string& root);

}  // namespace view
