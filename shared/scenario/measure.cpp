// window-measure PROGRAM|--empty [SECONDS]: opens a game's real window (or an empty Qt window
// of the same size) on the current display and reports the time from process start to the
// first paint, then the CPU time, wakeups and peak memory while the window stands idle.
#include <sys/resource.h>
#include <unistd.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "scenario/games.h"
#include "view/form_view.h"

namespace {

double secondsSinceProcessStart() {
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), {});
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  for (int i = 3; i < 22; ++i) fields >> field;
  unsigned long long startTicks;
  fields >> startTicks;
  std::ifstream uptime("/proc/uptime");
  double up;
  uptime >> up;
  return up - static_cast<double>(startTicks) / sysconf(_SC_CLK_TCK);
}

struct Usage {
  double cpu;
  long switches;
  long peakKb;
};

Usage usage() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return {r.ru_utime.tv_sec + r.ru_stime.tv_sec + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6,
          r.ru_nvcsw + r.ru_nivcsw, r.ru_maxrss};
}

// Notes the first paint of the watched widget.
class FirstPaint : public QObject {
 public:
  double at = -1;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && at < 0) at = secondsSinceProcessStart();
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const double seconds = argc > 2 ? std::atof(argv[2]) : 10;
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  FirstPaint paint;
  std::unique_ptr<forms::Session> session;
  std::unique_ptr<QWidget> window;
  if (std::strcmp(argv[1], "--empty") == 0) {
    window = std::make_unique<QWidget>();
    window->resize(395, 295);
  } else {
    for (const auto* g : scenario::allGames())
      if (g->program == argv[1]) session = std::make_unique<forms::Session>(*g);
    if (!session) return 2;
    session->window().load();
    window = std::make_unique<view::FormView>(*session, view::FormView::Clock::Live);
  }
  window->installEventFilter(&paint);
  for (QWidget* child : window->findChildren<QWidget*>()) child->installEventFilter(&paint);
  window->show();
  Usage before{};
  QTimer::singleShot(1000, [&] { before = usage(); });
  QTimer::singleShot(static_cast<int>(1000 + seconds * 1000), [&] {
    const Usage after = usage();
    std::cout << argv[1] << ": first paint " << static_cast<int>(paint.at * 1000)
              << " ms after start; idle " << 100 * (after.cpu - before.cpu) / seconds
              << " % of a core, " << (after.switches - before.switches) / seconds
              << " wakeups/s; peak RSS " << after.peakKb / 1024 << " MB\n";
    app.quit();
  });
  return app.exec();
}
