#pragma once

#include <cmath>

namespace view {

// The one place where the layout's twips meet the screen's pixels.
constexpr int kTwipsPerPixel = 15;
constexpr double kTwipsPerPoint = 20;

inline int toPixels(int twips) {
  return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}
inline int toTwips(int pixels) {
  return pixels * kTwipsPerPixel;
}
inline double pointsToPixels(double points) {
  return points * kTwipsPerPoint / kTwipsPerPixel;
}

}  // namespace view
