#include "view/label_picture.h"

namespace view {

const QPixmap& LabelPicture::picture(const std::string& caption, bool enabled,
                                     const QRect& uncovered, QSize size, qreal ratio,
                                     const std::function<void(QPainter&)>& draw) {
  if (!picture_.isNull() && caption == caption_ && enabled == enabled_ && uncovered == uncovered_ &&
      picture_.devicePixelRatio() == ratio)
    return picture_;
  caption_ = caption;
  enabled_ = enabled;
  uncovered_ = uncovered;
  picture_ = QPixmap(size * ratio);
  picture_.setDevicePixelRatio(ratio);
  // Opaque from the start, so the picture has the window's own pixel format and the text
  // comes out exactly as it would drawn straight onto the window.
  picture_.fill(Qt::white);
  QPainter p(&picture_);
  draw(p);
  return picture_;
}

}  // namespace view
