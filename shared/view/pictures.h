#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <functional>
#include <map>

#include "forms/control.h"

namespace view {

// The game's pictures, named as the layout names their SVG files. The build draws each at
// its own size and at twice it (see add_pictures); a picture is loaded at its first use, once
// for each screen density.
class Pictures {
 public:
  explicit Pictures(QString resourcePrefix) : prefix_(std::move(resourcePrefix)) {}
  const QPixmap& picture(const std::string& file, qreal devicePixelRatio);
  QIcon icon(const std::string& file);
  QCursor cursor(const forms::Cursor& cursor);
  // Lets go of every picture whose file is not kept; one let go loads again at its next use.
  void keepOnly(const std::function<bool(const std::string& file)>& kept);

 private:
  QPixmap load(const std::string& file, qreal devicePixelRatio) const;
  QString prefix_;
  std::map<std::pair<std::string, qreal>, QPixmap> cache_;
};

}  // namespace view
