#include "view/pictures.h"

#include <QPainter>
#include <QSvgRenderer>

namespace view {

QString Pictures::path(const std::string& file) const {
  return ":/" + prefix_ + "/" + QString::fromStdString(file);
}

const QPixmap& Pictures::picture(const std::string& file, qreal ratio) {
  auto& pixmap = cache_[{file, ratio}];
  if (pixmap.isNull()) {
    QSvgRenderer renderer(path(file));
    if (!renderer.isValid()) {
      qWarning("picture %s is missing", qPrintable(path(file)));
      pixmap = QPixmap(1, 1);
      pixmap.fill(Qt::transparent);
      return pixmap;
    }
    pixmap = QPixmap(renderer.defaultSize() * ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    pixmap.setDevicePixelRatio(ratio);
  }
  return pixmap;
}

QIcon Pictures::icon(const std::string& file) {
  QIcon icon;
  for (int size : {16, 32, 48, 64}) {
    QSvgRenderer renderer(path(file));
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    icon.addPixmap(pixmap);
  }
  return icon;
}

QCursor Pictures::cursor(const forms::Cursor& cursor) {
  if (cursor.picture.empty()) return QCursor(Qt::ArrowCursor);
  return QCursor(picture(cursor.picture, 1.0), cursor.hotX, cursor.hotY);
}

}  // namespace view
