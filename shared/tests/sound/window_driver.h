#pragma once

#include <QPoint>
#include <QWidget>

#include "forms/control.h"
#include "view/form_view.h"

namespace sound {

// The widget of a game's window that takes the clicks of its client area.
QWidget* clientArea(view::FormView& window);

// The pixel at the centre of a control that lies directly in the client area.
QPoint centreOf(const forms::Control& control);

// Clicks the left button there, as the player does.
void clickAt(QWidget* client, QPoint pixel);

}  // namespace sound
