#pragma once

#include <memory>
#include <string_view>

#include "forms/window.h"

namespace forms {

// Builds a window from its stored layout (JSON text). Unknown kinds or properties are
// LayoutErrors naming the control.
std::unique_ptr<Window> buildWindow(std::string_view layout);

}  // namespace forms
