/*
 * Finds the button for an access key by a depth-first walk of the window's controls, parsing the
 * caption of each visible, enabled command button it meets.
 */
#include "forms/access_keys.h"

namespace forms {

namespace {
Control* firstMarking(const std::vector<Control*>& siblings, int code) {
  for (Control* c : siblings) {
    if (!c->visible() || !c->enabled()) continue;
    if (c->kind() == Kind::CommandButton && accessKey(c->caption()) == code) return c;
    if (c->isContainer())
      if (Control* inner = firstMarking(c->children(), code)) return inner;
  }
  return nullptr;
}
}  // namespace

int accessKey(const std::string& caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    // Stepping past the marked character keeps the second "&" of a pair from counting as a mark:
    // "A&&B&c" gives 'C'.
    const char marked = caption[++i];
    if (marked >= 'a' && marked <= 'z') return marked - 'a' + 'A';
    if ((marked >= 'A' && marked <= 'Z') || (marked >= '0' && marked <= '9')) return marked;
    if (marked != '&') return 0;
  }
  return 0;
}

Control* accessKeyButton(const Window& window, int code) {
  // Code 0 must not be searched for, since accessKey returns 0 for a caption without a mark.
  return code ? firstMarking(window.topControls(), code) : nullptr;
}

}  // namespace forms
