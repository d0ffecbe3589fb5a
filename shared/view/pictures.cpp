#include "view/pictures.h"

#include <QResource>

#include "view/picture_blob.h"

namespace view {

namespace {
// The picture of file that the build drew at path, made over the decompressed bytes with no
// image decoder and no copy; a null image, told on the console, when it is missing or refused.
QImage readDrawn(const std::string& file, const QString& path) {
  const QResource resource(path);
  if (!resource.isValid()) {
    qWarning("picture %s is missing", file.c_str());
    return {};
  }
  QString refusal;
  QImage drawn = pictureFromBlob(resource.uncompressedData(), &refusal);
  if (drawn.isNull())
    qWarning("picture %s is refused (%s): %s", file.c_str(), qPrintable(path), qPrintable(refusal));
  return drawn;
}
}  // namespace

QPixmap Pictures::load(const std::string& file, qreal ratio) const {
  // A dense screen takes the picture drawn at twice its size, scaled when its density is
  // another.
  const bool dense = ratio > 1;
  QString name = QString::fromStdString(file);
  name.truncate(name.lastIndexOf('.'));
  QImage drawn = readDrawn(file, ":/" + prefix_ + "/" + name + (dense ? "@2x.argb" : ".argb"));
  if (drawn.isNull()) {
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
