// window-reference [WIDTH HEIGHT]: one empty QWidget, linked against Qt Widgets alone; the
// baseline that window-measure sets each game beside.
#include <QApplication>
#include <QWidget>
#include <cstdlib>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(argc > 2 ? std::atoi(argv[1]) : 395, argc > 2 ? std::atoi(argv[2]) : 295);
  window.show();
  return app.exec();
}
