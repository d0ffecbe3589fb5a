#pragma once

class QKeyEvent;

namespace view {

// The virtual-key code of a key press, or 0 for a key the games cannot receive. A letter key
// of a layout of another script has the code of the Latin letter it carries.
int virtualKey(const QKeyEvent& event);

}  // namespace view
