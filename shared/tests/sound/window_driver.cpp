/*
 * Turns a form's control into a pixel in its window and sends a left click to the widget there,
 * converting the model's twips to pixels on the way.
 */
#include "sound/window_driver.h"

#include <QMenuBar>
#include <QTest>

#include "view/twips.h"

namespace sound {

QWidget* clientArea(view::FormView& window) {
  // A menu bar is passed over even when its size matches; null means no child fits.
  for (QWidget* child : window.findChildren<QWidget*>())
    if (child->size() == window.clientSize() && !qobject_cast<QMenuBar*>(child)) return child;
  return nullptr;
}

QPoint centreOf(const forms::Control& control) {
  return QPoint(view::toPixels(control.left() + control.width() / 2),
                view::toPixels(control.top() + control.height() / 2));
}

void clickAt(QWidget* client, QPoint pixel) {
  QTest::mouseClick(client, Qt::LeftButton, {}, pixel);
}

}  // namespace sound
