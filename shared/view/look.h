#pragma once

#include <QColor>
#include <QFont>
#include <QString>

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

}  // namespace view
