#pragma once

class QKeyEvent;

namespace view {

// The virtual-key code of a key press, or 0 for a key the games cannot receive.
int virtualKey(const QKeyEvent& event);

}  // namespace view
