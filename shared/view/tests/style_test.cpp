// The window's style: a window with a menu bar starts without loading any image plugin, and
// the menu bar's overflow arrow still shows as Fusion draws it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMenuBar>

#include "view/style.h"

namespace {

bool imagePluginLoaded() {
  QFile maps("/proc/self/maps");
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

TEST(StyleTest, AMenuBarLoadsNoImagePluginAndItsArrowLooksAsFusionDrawsIt) {
  QWidget window;
  auto* bar = new QMenuBar(&window);
  bar->addMenu("&File");
  window.show();
  QApplication::processEvents();
  EXPECT_FALSE(imagePluginLoaded());

  QProxyStyle fusion("Fusion");
  for (auto which :
       {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
    const QImage late = qApp->style()->standardIcon(which).pixmap(16).toImage();
    EXPECT_FALSE(late.isNull());
    EXPECT_EQ(late, fusion.standardIcon(which).pixmap(16).toImage());
  }
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  app.setStyle(new view::Style);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
