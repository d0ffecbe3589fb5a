// window-smoke PROGRAM: opens the program's real window, waits for its first paint and
// checks that it is drawn at the stored size and is not blank.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <cstring>
#include <iostream>
#include <set>

#include "scenario/games.h"
#include "view/form_view.h"
#include "view/twips.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const forms::GameDefinition* game = scenario::findGame(argv[1]);
  if (!game) {
    std::cerr << "unknown program " << argv[1] << "\n";
    return 2;
  }
  // QApplication keeps a reference to this count, so it must outlive app. At 1 it shows Qt argv[0]
  // alone, not the program name in argv[1].
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  forms::Session session(*game);
  session.window().load();
  view::FormView window(session, view::FormView::Clock::Live);
  window.show();
  QElapsedTimer waited;
  // Events run for the full 300 ms, even when the paint comes sooner, in slices of up to 20 ms.
  waited.start();
  while (waited.elapsed() < 300) QApplication::processEvents(QEventLoop::AllEvents, 20);
  const QImage image = window.grab().toImage();
  const QSize expected(view::toPixels(session.window().look().width),
                       view::toPixels(session.window().clientHeight()));
  bool ok = true;
  if (window.clientSize() != expected) {
    std::cerr << "client area " << window.clientSize().width() << "x"
              << window.clientSize().height() << ", stored " << expected.width() << "x"
              << expected.height() << "\n";
    ok = false;
  }
  // Sampling every third pixel both ways is enough to count colours. One or two colours still
  // count as blank, so a plain background with text in a single solid colour would fail.
  std::set<QRgb> colours;
  for (int y = 0; y < image.height(); y += 3)
    for (int x = 0; x < image.width(); x += 3) colours.insert(image.pixel(x, y));
  if (colours.size() < 3) {
    std::cerr << "the window is blank\n";
    ok = false;
  }
  // Both checks share this one result, so a wrong size and a blank window together still count as
  // one failure.
  std::cout << (ok ? "1 passed, 0 failed\n" : "0 passed, 1 failed\n");
  return ok ? 0 : 1;
}
