#pragma once

#include <QProxyStyle>

namespace view {

// Fusion, the one style of every window. The menu bar's overflow arrow, which a window builds
// with its menu bar and seldom shows, is made when first shown: making it loads and asks
// every image plugin of the machine, at a start-up's cost.
class Style : public QProxyStyle {
 public:
  Style();
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                     const QWidget* widget) const override;
};

}  // namespace view
