#include "view/run.h"

#include <QApplication>
#include <QStyleFactory>

#include "view/form_view.h"

namespace view {

namespace {
void prepare(QApplication& app) {
  // One style everywhere, so a window looks the same on every desktop and in tests.
  app.setStyle(QStyleFactory::create("Fusion"));
  app.setQuitOnLastWindowClosed(true);
}
}  // namespace

int runGame(int argc, char** argv, const forms::GameDefinition& game) {
  QApplication app(argc, argv);
  prepare(app);
  forms::Session session(game);
  session.window().load();
  FormView window(session, FormView::Clock::Live);
  window.show();
  return app.exec();
}

QImage snapshot(forms::Session& session) {
  prepare(*qApp);
  FormView window(session, FormView::Clock::Frozen);
  window.setAttribute(Qt::WA_DontShowOnScreen);
  window.show();
  QApplication::processEvents();
  return window.grab().toImage();
}

}  // namespace view
