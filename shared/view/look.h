#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <vector>

#include "forms/control.h"

namespace view {

// Colours and fonts of the stored layout as Qt draws them.
QColor toQColor(const forms::Color& color, QColor fallback);
QColor buttonFace();
// The grey of shadows and of disabled text.
QColor buttonShadow();
// A caption is drawn in its colour, or greyed out while disabled.
QColor captionColor(QColor color, bool enabled);
QFont toQFont(const forms::Font& font);
QString toQString(const std::string& text);
int textAlignment(forms::Alignment alignment);

// Where a label's, button's or frame's caption is drawn inside its box, in pixels from the
// box's top left, and with which text flags.
struct CaptionPlace {
  QRect area;
  int flags;
};
CaptionPlace captionPlace(const forms::Control& control);
// A windowless control's caption area narrowed to the part that shows between the windowed
// siblings standing over its left or right edge from its top to its bottom, with a pixel of air.
QRect uncoveredPart(const forms::Control& control, QRect area,
                    const std::vector<forms::Control*>& siblings);

}  // namespace view
