#pragma once

namespace view {

// What a game's process checks and prepares before it asks Qt for a window, so that a
// missing display or a bare session gives a plain message or none instead of Qt's.

// False when every platform Qt would try needs a display and none is set; platforms that
// draw without one (offscreen, minimal, as in tests) always have what they need.
bool displayAvailable();

// Where the session names no runtime folder (a root shell, a container), makes the private
// one Qt would fall back to and names it, so that Qt has no reason to warn.
void provideRuntimeFolder();

}  // namespace view
