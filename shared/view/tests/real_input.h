#pragma once

// Input for view tests that goes in through the window as the windowing system sends it, so
// that Qt's routing and the view's are both under test; places come from the stored layout.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "forms/control.h"
#include "view/twips.h"

namespace real_input {

// The window's client area: its one child that is not the menu bar.
inline QWidget* clientArea(QWidget& window) {
  for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!qobject_cast<QMenuBar*>(child)) return child;
  return nullptr;
}

// The pixel of the window at the centre of a control.
inline QPoint centreOf(QWidget& window, const forms::Control& c) {
  int x = c.left() + c.width() / 2, y = c.top() + c.height() / 2;
  for (const forms::Control* in = c.container(); in; in = in->container()) {
    x += in->left() + in->innerOffset();
    y += in->top() + in->innerOffset();
  }
  return clientArea(window)->pos() + QPoint(view::toPixels(x), view::toPixels(y));
}

inline void click(QWidget& window, QPoint at) {
  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at);
}

inline void type(QWidget& window, const QString& text) {
  for (QChar c : text) QTest::keyClick(window.windowHandle(), c.toLatin1());
}

inline QAction* actionCalled(const QList<QAction*>& actions, const QString& caption) {
  for (QAction* a : actions)
    if (a->isVisible() && QString(a->text()).remove('&') == caption) return a;
  return nullptr;
}

// Clicks a top-level menu of the menu bar, once it shows, and then one of its items.
inline bool chooseMenuItem(QWidget& window, const QString& menu, const QString& item) {
  auto* bar = window.findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
  QAction* top = nullptr;
  if (!QTest::qWaitFor(
          [&] { return bar->isVisible() && (top = actionCalled(bar->actions(), menu)); }))
    return false;
  click(window, bar->pos() + bar->actionGeometry(top).center());
  auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QAction* choice = popup ? actionCalled(popup->actions(), item) : nullptr;
  if (!choice) return false;
  QTest::mouseClick(popup->windowHandle(), Qt::LeftButton, {},
                    popup->actionGeometry(choice).center());
  return true;
}

}  // namespace real_input
