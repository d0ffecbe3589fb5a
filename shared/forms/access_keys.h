#pragma once

#include <string>

#include "forms/window.h"

namespace forms {

// The letter or digit that "&" marks in a caption, as an upper-case virtual-key code, or 0;
// "&&" is a plain "&".
int accessKey(const std::string& caption);

// The button that Alt with the virtual key `code` clicks: a shown, enabled command button
// whose caption marks it. Of several, the one on top: containers and buttons are searched
// in stacking order, each container's children before the controls below it.
Control* accessKeyButton(const Window& window, int code);

}  // namespace forms
