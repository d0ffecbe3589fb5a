/*
 * Passes standard icons on to Fusion, except the two toolbar extension arrows, for which it
 * returns an icon that holds only a function. The first request to paint or measure such an icon
 * calls the function and keeps the result for later requests. The function reaches the base style
 * through the captured this, so the style must outlive an arrow that is not made yet.
 */
#include "view/style.h"

#include <QIconEngine>
#include <QPainter>
#include <QStyleOption>
#include <QWidget>
#include <functional>

namespace view {

namespace {
// An icon made by its function the first time it is drawn or measured.
class LateIcon : public QIconEngine {
 public:
  explicit LateIcon(std::function<QIcon()> make) : make_(std::move(make)) {}
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return icon().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return icon().availableSizes(mode, state);
  }
  // Answered without calling icon(), as a mere test for an icon would otherwise make it.
  bool isNull() override { return false; }
  // The copy takes the function but not the finished icon, so it makes its own when first used.
  QIconEngine* clone() const override { return new LateIcon(make_); }

 private:
  const QIcon& icon() {
    if (!made_) {
      made_ = true;
      icon_ = make_();
    }
    return icon_;
  }
  std::function<QIcon()> make_;
  bool made_ = false;
  QIcon icon_;
};
}  // namespace

Style::Style() : QProxyStyle("Fusion") {}

QIcon Style::standardIcon(StandardPixmap which, const QStyleOption* option,
                          const QWidget* widget) const {
  if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton)
    return QProxyStyle::standardIcon(which, option, widget);
  // Read now and carried as a plain bool, because the option and the widget may be gone when the
  // icon is made.
  const bool rightToLeft = widget && widget->isRightToLeft();
  return QIcon(new LateIcon([this, which, rightToLeft] {
    QStyleOption direction;
    direction.direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    return QProxyStyle::standardIcon(which, &direction, nullptr);
  }));
}

}  // namespace view
