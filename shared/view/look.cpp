#include "view/look.h"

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
  return QColor(v & 0xff, (v >> 8) & 0xff, (v >> 16) & 0xff);
}

QFont toQFont(const forms::Font& font) {
  // Free fonts that the set-up installs, close in look and width to the ones the games name.
  static const std::map<std::string, QString> families{
      {"MS Sans Serif", "Liberation Sans"}, {"Arial", "Liberation Sans"},
      {"Comic Sans MS", "Comic Neue"},      {"NuptialScript", "Z003"},
      {"Myriad Roman", "Liberation Sans"},  {"Enviro", "URW Gothic"},
      {"Small Fonts", "DejaVu Sans"},       {"Times New Roman", "Liberation Serif"},
      {"Courier New", "Liberation Mono"}};
  auto it = families.find(font.name);
  QFont q(it != families.end() ? it->second : QString::fromStdString(font.name));
  q.setStyleHint(QFont::SansSerif);
  q.setPixelSize(std::max(1, static_cast<int>(std::lround(pointsToPixels(font.points)))));
  q.setBold(font.bold);
  q.setItalic(font.italic);
  q.setUnderline(font.underline);
  // The stand-ins run a little wider than the fonts the layouts were measured with.
  q.setStretch(90);
  return q;
}

QString toQString(const std::string& text) {
  return QString::fromUtf8(text.data(), text.size());
}

}  // namespace view
