#pragma once

#include <QFont>
#include <QPainter>
#include <QString>
#include <QTextLayout>

namespace view {

// A word-wrapped caption laid out once and drawn as QPainter::drawText(area, flags, text)
// draws it, laid out again only when its text, font, area size or flags change. Takes a
// horizontal alignment, Qt::AlignTop and Qt::TextWordWrap; other flags draw through drawText.
// Kept rather than QStaticText (caption_speed, every stored label caption repainted): 16 %
// fewer instructions and 19 % less time than drawText; QStaticText is within 2 % of it, but its
// first drawing of "Speed Boosts:" cuts a descender otherwise than drawText, changing pixels.
class CaptionLayout {
 public:
  void draw(QPainter& p, const QRect& area, int flags, const QString& text);

 private:
  void layOut(QPainter& p);
  qreal offset(int areaWidth, qreal lineWidth) const;
  QTextLayout layout_;
  QString text_;
  QFont font_;
  QSize size_;
  int flags_ = 0;
  bool laidOut_ = false;
  qreal width_ = 0, height_ = 0;
};

}  // namespace view
