#pragma once

namespace forms::keys {

// Virtual-key codes as key handlers receive them: the system's own numbers, which the view
// sends and scenarios write as numbers.
constexpr int kReturn = 13;
constexpr int kSpace = 32;
constexpr int kLeft = 37;
constexpr int kUp = 38;
constexpr int kRight = 39;
constexpr int kDown = 40;

}  // namespace forms::keys
