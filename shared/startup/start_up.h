#pragma once

#include <string>

namespace view {

// What a game's process checks and prepares before it asks Qt for a window, so that a
// missing display, a bare session or a closed stream gives a plain message or none instead
// of Qt's. Called in this order, before QApplication is made.

// Opens on /dev/null each of the standard streams the process was started without, so that
// the first file opened later does not take its number and receive what is written to it.
void openMissingStandardStreams();

// Where the user names no platform, asks Qt for X wherever an X server is named (XWayland
// included), else for Wayland where a compositor is named: the window then keeps its stored
// place and its buttons wherever X is there, and Qt looks for no plugin that may be absent.
void choosePlatform();

// Why no platform Qt would try can open a window, as a plain message naming what is missing
// (a display or compositor not named, or Qt's plugin for it not installed), or "" when one
// may. Platforms that draw without a display (offscreen, minimal, as in tests) always may.
std::string missingDisplay();

// After Qt failed to open every platform it tried: what is missing, as a plain message (the
// display server that DISPLAY names does not answer, no Wayland compositor answers).
std::string failedDisplay();

// Where the session names no runtime folder (a root shell, a container), makes the private
// one Qt would fall back to and names it, so that Qt has no reason to warn.
void provideRuntimeFolder();

}  // namespace view
