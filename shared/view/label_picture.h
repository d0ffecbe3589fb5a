#pragma once

#include <QPainter>
#include <QPixmap>
#include <functional>
#include <string>

namespace view {

// An opaque label drawn once into a picture of its own and copied on each repaint until what
// it shows changes: its caption, whether it is enabled, the part of it that no windowed control
// covers, or the screen's density. Where it stands does not matter, so a label that moves
// costs a copy a frame rather than its text drawn again. Kept rather than QPixmapCache
// (caption_speed, a sign moving across a window): a frame takes an eighth of the time of the
// label drawn again; QPixmapCache, which builds and hashes a key each frame and keeps every
// picture a label has shown until its limit, takes half as long again as this.
class LabelPicture {
 public:
  // draw paints the label with its box's top left at the painter's origin.
  const QPixmap& picture(const std::string& caption, bool enabled, const QRect& uncovered,
                         QSize size, qreal ratio, const std::function<void(QPainter&)>& draw);

 private:
  QPixmap picture_;
  std::string caption_;
  bool enabled_ = false;
  QRect uncovered_;
};

}  // namespace view
