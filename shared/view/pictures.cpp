#include "view/pictures.h"

#include <QPainter>
#include <QSvgRenderer>

namespace view {

QString Pictures::path(const std::string& file) const {
  return ":/" + prefix_ + "/" + QString::fromStdString(file);
}

namespace {
// An SVG drawn into a transparent pixmap of the given size (its own size when empty).
QPixmap render(const QString& path, QSize size) {
  QSvgRenderer renderer(path);
  if (!renderer.isValid()) {
    qWarning("picture %s is missing", qPrintable(path));
    size = QSize(1, 1);
  }
  QPixmap pixmap(size.isEmpty() ? renderer.defaultSize() : size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  if (renderer.isValid()) renderer.render(&painter);
  return pixmap;
}
}  // namespace

const QPixmap& Pictures::picture(const std::string& file, qreal ratio) {
  auto& pixmap = cache_[{file, ratio}];
  if (pixmap.isNull()) {
    pixmap = render(path(file), QSvgRenderer(path(file)).defaultSize() * ratio);
    pixmap.setDevicePixelRatio(ratio);
  }
  return pixmap;
}

QIcon Pictures::icon(const std::string& file) {
  QIcon icon;
  for (int size : {16, 32, 48, 64}) icon.addPixmap(render(path(file), QSize(size, size)));
  return icon;
}

QCursor Pictures::cursor(const forms::Cursor& cursor) {
  if (cursor.picture.empty()) return QCursor(Qt::ArrowCursor);
  return QCursor(picture(cursor.picture, 1.0), cursor.hotX, cursor.hotY);
}

}  // namespace view
