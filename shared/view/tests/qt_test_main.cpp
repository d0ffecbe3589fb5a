#include <gtest/gtest.h>

#include <QApplication>

// The main of the tests that need a QApplication; they draw and take input offscreen.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
