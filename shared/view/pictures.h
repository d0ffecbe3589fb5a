#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <map>

#include "forms/control.h"

namespace view {

// The game's SVG pictures, each rendered once at its own size for this screen.
class Pictures {
 public:
  explicit Pictures(QString resourcePrefix) : prefix_(std::move(resourcePrefix)) {}
  const QPixmap& picture(const std::string& file, qreal devicePixelRatio);
  QIcon icon(const std::string& file);
  QCursor cursor(const forms::Cursor& cursor);

 private:
  QString path(const std::string& file) const;
  QString prefix_;
  std::map<std::pair<std::string, qreal>, QPixmap> cache_;
};

}  // namespace view
