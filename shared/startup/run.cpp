#include "startup/run.h"

#include <QApplication>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <thread>

#include "startup/game_fonts.h"
#include "startup/start_messages.h"
#include "startup/start_up.h"
#include "startup/x_shared_memory.h"
#include "view/form_view.h"
#include "view/look.h"
#include "view/style.h"

namespace view {

namespace {
void prepare(QApplication& app) {
  // One style everywhere, so a window looks the same on every desktop and in tests.
  app.setStyle(new Style);
  // Menus take the form's own default font, as the games were drawn with; that is also one
  // font family fewer to load before the first frame.
  QApplication::setFont(toQFont(forms::Font{}));
  // The menu bar is always the window's own; asking the desktop for a global one would cost
  // the start about a fifth of an empty window's.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  app.setQuitOnLastWindowClosed(true);
}

// What the window needs that does not need Qt, made on a thread of its own while Qt connects
// to the display: the game's model, and the fonts fontconfig is given, which it would otherwise
// load at the window's first font.
class Preparation {
 public:
  explicit Preparation(const forms::GameDefinition& game)
      : thread_([this, &game] {
          try {
            loadGameFonts();
            session_.emplace(game);
            session_->window().load();
          } catch (...) {
            failure_ = std::current_exception();
          }
        }) {}
  ~Preparation() {
    if (thread_.joinable()) thread_.join();
  }
  forms::Session& session() {
    if (thread_.joinable()) thread_.join();
    if (failure_) std::rethrow_exception(failure_);
    return *session_;
  }

 private:
  std::optional<forms::Session> session_;
  std::exception_ptr failure_;
  std::thread thread_;  // last, so that it starts once the rest is made
};
}  // namespace

int runGame(int argc, char** argv, const forms::GameDefinition& game) {
  openMissingStandardStreams();
  choosePlatform();
  if (const std::string missing = missingDisplay(); !missing.empty()) {
    std::fprintf(stderr, "%s\n", missing.c_str());
    return 1;
  }
  provideRuntimeFolder();
  chooseXSharedMemory();
  Preparation preparation(game);
  // The games take no command line: Qt is given the program's name alone, so that its own
  // options (-reverse, -platform) do nothing, while its environment variables still apply.
  std::string program = game.program;
  int qtArgc = 1;
  char* qtArgv[] = {argc > 0 ? argv[0] : program.data(), nullptr};
  std::optional<StartMessages> startMessages(std::in_place);
  QApplication app(qtArgc, qtArgv);
  startMessages.reset();
  prepare(app);
  forms::Session* session = nullptr;
  try {
    session = &preparation.session();
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s could not start: %s\n", game.program.c_str(), failure.what());
    return 1;
  }
  FormView window(*session, FormView::Clock::Live);
  window.show();
  window.prepareFirstFrame();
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
