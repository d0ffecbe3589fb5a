/*
 * Draws captions while keeping the laid-out lines between paints. draw() hands unusual flags or
 * text to Qt's own drawText, lays the text out again when something it depends on has changed, and
 * then paints the kept lines. Lines are laid out from the left at x = 0, and offset() aligns each
 * one when it is drawn.
 */
#include "view/caption_layout.h"

#include <QFontMetricsF>
#include <QTextLine>
#include <cmath>

namespace view {

namespace {
// A flag outside this set sends the text to drawText.
const int kHandled =
    Qt::AlignLeft | Qt::AlignHCenter | Qt::AlignRight | Qt::AlignTop | Qt::TextWordWrap;

// Each character is replaced by exactly one other, so the length stays; the line separator breaks
// a line within a single QTextLayout.
QString shownText(QString text) {
  for (QChar& c : text) {
    if (c == u'\r' || c == u'\t')
      c = u' ';
    else if (c == u'\n')
      c = QChar::LineSeparator;
  }
  return text;
}
}  // namespace

void CaptionLayout::draw(QPainter& p, const QRect& area, int flags, const QString& text) {
  if ((flags & ~kHandled) || !(flags & Qt::TextWordWrap) || text.contains(QChar(0x9c))) {
    p.drawText(area, flags, text);
    return;
  }
  // The area's position is not compared, since it is added only when drawing; a caption that moves
  // keeps its layout.
  if (!laidOut_ || text != text_ || p.font() != font_ || area.size() != size_ || flags != flags_) {
    text_ = text;
    font_ = p.font();
    size_ = area.size();
    flags_ = flags;
    layOut(p);
  }
  if (text_.isEmpty()) return;
  // Clipping is set up only when the text's box leaves the area, which spares the save and restore
  // for captions that fit.
  const bool clip = !QRectF(area).contains(
      QRectF(area.x() + offset(area.width(), width_), area.y(), width_, height_));
  if (clip) {
    p.save();
    p.setClipRect(area, Qt::IntersectClip);
  }
  for (int i = 0; i < layout_.lineCount(); ++i) {
    const QTextLine line = layout_.lineAt(i);
    // The y set in layOut() is relative to the layout and is added by draw(), so the area's top is
    // enough here.
    line.draw(&p, QPointF(area.x() + offset(area.width(), line.horizontalAdvance()), area.y()));
  }
  if (clip) p.restore();
}

// The result is negative for a line wider than the area, which then sticks out on the left or on
// both sides.
qreal CaptionLayout::offset(int areaWidth, qreal lineWidth) const {
  if (flags_ & Qt::AlignRight) return areaWidth - lineWidth;
  if (flags_ & Qt::AlignHCenter) return (areaWidth - lineWidth) / 2;
  return 0;
}

void CaptionLayout::layOut(QPainter& p) {
  laidOut_ = true;
  layout_.clearLayout();
  layout_.setText(shownText(text_));
  const QFont font(font_, p.device());
  layout_.setFont(font);
  QTextOption option;
  option.setTextDirection(p.layoutDirection());
  option.setAlignment(Qt::AlignLeft);
  layout_.setTextOption(option);
  layout_.setCacheEnabled(true);
  width_ = height_ = 0;
  if (text_.isEmpty()) return;
  const qreal leading = QFontMetricsF(font).leading();
  // Starting at minus the leading cancels the leading added before the first line, so that line
  // sits at 0.
  height_ = -leading;
  layout_.beginLayout();
  for (;;) {
    QTextLine line = layout_.createLine();
    if (!line.isValid()) break;
    line.setLineWidth(std::max<qreal>(0, size_.width()));
    height_ = std::ceil(height_ + leading);
    line.setPosition(QPointF(0, height_));
    height_ += line.ascent() + line.descent();
    width_ = std::max(width_, line.naturalTextWidth());
    // The line that reaches the bottom is kept and may be cut by the clip; later ones could not be
    // seen.
    if (height_ >= size_.height()) break;
  }
  layout_.endLayout();
}

}  // namespace view
