/*
 * Turns the forms' colours, fonts, texts and alignments into Qt's, and works out in pixels where a
 * control's caption goes and how much of its area the windowed controls beside it leave free. The
 * only state kept is the font table, built on first use.
 */
#include "view/look.h"

#include <QFontMetrics>
#include <map>

#include "view/twips.h"

namespace view {

QColor buttonFace() {
  return QColor(240, 240, 240);
}

QColor buttonShadow() {
  return QColor(160, 160, 160);
}

QColor captionColor(QColor color, bool enabled) {
  return enabled ? color : buttonShadow();
}

QColor toQColor(const forms::Color& color, QColor fallback) {
  if (!color) return fallback;
  const std::uint32_t v = *color;
  // With the top bit set the low byte picks a system colour instead of holding red, so 0x8000000F
  // gives the button face.
  if (v & 0x80000000u) {
    switch (v & 0xff) {
      case 0x05:
        return Qt::white;  // window background
      case 0x0f:
        return buttonFace();  // button face
      case 0x10:
        return buttonShadow();
      case 0x14:
        return Qt::white;  // button highlight
      default:
        return Qt::black;  // the text colours
    }
  }
  // Red is the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255.
  return QColor(v & 0xff, (v >> 8) & 0xff, (v >> 16) & 0xff);
}

QFont toQFont(const forms::Font& font) {
  // Free fonts that the set-up installs, each set to the width of the font the games name
  // (QFont stretch: percent of a normal width; Liberation Sans Narrow is 75 by itself).
  struct StandIn {
    QString family;
    int stretch;
  };
  static const std::map<std::string, StandIn> standIns{
      {"MS Sans Serif", {"Liberation Sans", 90}},
      {"Arial", {"Liberation Sans", 100}},
      {"Small Fonts", {"Liberation Sans Narrow", 75}},
      {"Comic Sans MS", {"Comic Neue", 95}},
      {"Myriad Roman", {"Liberation Sans", 86}},
      {"Enviro", {"Liberation Sans Narrow", 60}},
      {"NuptialScript", {"Z003", 90}},
      {"Times New Roman", {"Liberation Serif", 100}},
      {"Courier New", {"Liberation Mono", 100}}};
  auto it = standIns.find(font.name);
  // A font missing from the table is asked for by its own name at normal width.
  const StandIn standIn =
      it != standIns.end() ? it->second : StandIn{QString::fromStdString(font.name), 100};
  QFont q(standIn.family);
  q.setStyleHint(QFont::SansSerif);
  // QFont rejects a pixel size of zero or less, so a tiny font is held at one pixel.
  q.setPixelSize(std::max(1, static_cast<int>(std::lround(pointsToPixels(font.points)))));
  q.setBold(font.bold);
  q.setItalic(font.italic);
  q.setUnderline(font.underline);
  q.setStretch(standIn.stretch);
  return q;
}

QString toQString(const std::string& text) {
  return QString::fromUtf8(text.data(), text.size());
}

int textAlignment(forms::Alignment a) {
  switch (a) {
    case forms::Alignment::Center:
      return Qt::AlignHCenter;
    case forms::Alignment::Right:
      return Qt::AlignRight;
    default:
      return Qt::AlignLeft;
  }
}

// The place is relative to the control's own top left corner, not its container's.
CaptionPlace captionPlace(const forms::Control& c) {
  const QRect box(0, 0, toPixels(c.width()), toPixels(c.height()));
  const forms::Appearance& a = c.appearance();
  switch (c.kind()) {
    case forms::Kind::CommandButton:
      return {box.adjusted(4, 2, -4, -2),
              Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic};
    // A frame's caption is a single unwrapped line, as high as its font and inset 6 pixels at
    // either side.
    case forms::Kind::Frame:
      return {QRect(6, 0, box.width() - 12, QFontMetrics(toQFont(a.font)).height()),
              Qt::AlignLeft | Qt::TextShowMnemonic};
    default:
      return {a.border ? box.adjusted(2, 1, -2, -1) : box,
              textAlignment(a.alignment) | Qt::AlignTop | Qt::TextWordWrap};
  }
}

// Siblings are placed in the container, but area is relative to the control, hence the subtraction
// of left. Bounds only ever tighten, so the order of siblings does not matter.
QRect uncoveredPart(const forms::Control& c, QRect area,
                    const std::vector<forms::Control*>& siblings) {
  const int left = toPixels(c.left()), top = toPixels(c.top());
  const QRect box(left, top, toPixels(c.width()), toPixels(c.height()));
  for (const forms::Control* s : siblings) {
    if (!forms::isWindowed(s->kind()) || !s->visible()) continue;
    const QRect over(toPixels(s->left()), toPixels(s->top()), toPixels(s->width()),
                     toPixels(s->height()));
    // Only a sibling spanning the control's full height narrows the area; one that leaves a strip
    // above or below is passed over.
    if (!over.intersects(box) || over.top() > box.top() || over.bottom() < box.bottom()) continue;
    // For a control over columns 100 to 299, a sibling starting at 240 and reaching past 299 gives
    // a right edge of 240 - 100 - 2 = 138, leaving one column free between them. A sibling that
    // overlaps neither edge, or both, changes nothing.
    if (over.left() > box.left() && over.right() >= box.right())
      area.setRight(std::min(area.right(), over.left() - left - 2));
    else if (over.left() <= box.left() && over.right() < box.right())
      area.setLeft(std::max(area.left(), over.right() - left + 2));
  }
  return area;
}

}  // namespace view
