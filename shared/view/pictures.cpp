#include "view/pictures.h"

namespace view {

QPixmap Pictures::load(const std::string& file, qreal ratio) const {
  // A dense screen takes the picture drawn at twice its size, scaled when its density is
  // another.
  const bool dense = ratio > 1;
  QString name = QString::fromStdString(file);
  name.truncate(name.lastIndexOf('.'));
  QPixmap drawn(":/" + prefix_ + "/" + name + (dense ? "@2x.png" : ".png"));
  if (drawn.isNull()) {
    qWarning("picture %s is missing", file.c_str());
    drawn = QPixmap(1, 1);
    drawn.fill(Qt::transparent);
    return drawn;
  }
  const QSize size = (dense ? drawn.size() / 2 : drawn.size()) * ratio;
  if (drawn.size() != size)
    drawn = drawn.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  drawn.setDevicePixelRatio(ratio);
  return drawn;
}

const QPixmap& Pictures::picture(const std::string& file, qreal ratio) {
  auto& pixmap = cache_[{file, ratio}];
  if (pixmap.isNull()) pixmap = load(file, ratio);
  return pixmap;
}

QIcon Pictures::icon(const std::string& file) {
  return QIcon(picture(file, 1.0));
}

QCursor Pictures::cursor(const forms::Cursor& cursor) {
  if (cursor.picture.empty()) return QCursor(Qt::ArrowCursor);
  return QCursor(picture(cursor.picture, 1.0), cursor.hotX, cursor.hotY);
}

}  // namespace view
