#include "view/pictures.h"

#include <QResource>
#include <cstring>

namespace view {

namespace {
// A picture as the build stores it: its width and height, then its rows as a QImage of this
// format keeps them. The image is made over the decompressed bytes, with no image decoder and
// no copy.
QImage readDrawn(const QString& path) {
  auto* data = new QByteArray(QResource(path).uncompressedData());
  quint32 size[2] = {0, 0};
  if (data->size() >= qsizetype(sizeof size)) std::memcpy(size, data->constData(), sizeof size);
  const qsizetype pixels = qsizetype(size[0]) * size[1];
  if (pixels == 0 || data->size() != qsizetype(sizeof size) + pixels * 4) {
    delete data;
    return {};
  }
  return QImage(
      reinterpret_cast<uchar*>(data->data()) + sizeof size, static_cast<int>(size[0]),
      static_cast<int>(size[1]), static_cast<qsizetype>(size[0]) * 4,
      QImage::Format_ARGB32_Premultiplied,
      [](void* bytes) { delete static_cast<QByteArray*>(bytes); }, data);
}
}  // namespace

QPixmap Pictures::load(const std::string& file, qreal ratio) const {
  // A dense screen takes the picture drawn at twice its size, scaled when its density is
  // another.
  const bool dense = ratio > 1;
  QString name = QString::fromStdString(file);
  name.truncate(name.lastIndexOf('.'));
  QImage drawn = readDrawn(":/" + prefix_ + "/" + name + (dense ? "@2x.argb" : ".argb"));
  if (drawn.isNull()) {
    qWarning("picture %s is missing", file.c_str());
    drawn = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    return QPixmap::fromImage(std::move(drawn));
  }
  const QSize size = (dense ? drawn.size() / 2 : drawn.size()) * ratio;
  if (drawn.size() != size)
    drawn = drawn.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QPixmap pixmap = QPixmap::fromImage(std::move(drawn));
  pixmap.setDevicePixelRatio(ratio);
  return pixmap;
}

const QPixmap& Pictures::picture(const std::string& file, qreal ratio) {
  auto& pixmap = cache_[{file, ratio}];
  if (pixmap.isNull()) pixmap = load(file, ratio);
  return pixmap;
}

void Pictures::keepOnly(const std::function<bool(const std::string& file)>& kept) {
  std::erase_if(cache_, [&kept](const auto& entry) { return !kept(entry.first.first); });
}

QIcon Pictures::icon(const std::string& file) {
  return QIcon(picture(file, 1.0));
}

QCursor Pictures::cursor(const forms::Cursor& cursor) {
  if (cursor.picture.empty()) return QCursor(Qt::ArrowCursor);
  return QCursor(picture(cursor.picture, 1.0), cursor.hotX, cursor.hotY);
}

}  // namespace view
