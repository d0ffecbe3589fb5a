#pragma once

namespace view {

// Sets fontconfig up, before Qt's first font, with the fonts the set-up installs and the
// rules Debian draws them by, in place of the desktop's whole configuration: reading its
// fifty rule files cost more than an empty window's start, and Qt then listed and matched
// every font installed. Where those fonts are not in Debian's folders, fontconfig reads its
// own configuration as usual.
void loadGameFonts();

}  // namespace view
