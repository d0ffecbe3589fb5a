// Whomper's real program, driven from inside for the test of how soon the program ends after
// its window closes. With "close" or "exit" it clicks the cheat spot (five beeps) and, while
// they sound, closes the window by its close button or clicks Exit; with "quiet" it only
// closes. It prints "beeping NS" after the click and "closed NS" as the window hides, NS on
// the system's monotonic clock, and "sound-server-before-beep B" and "sound-server-at-close B",
// B being 1 where the process holds a connection to the sound server PULSE_SERVER names.
#include <sys/socket.h>
#include <sys/un.h>

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "beet/definition.h"
#include "real_input.h"
#include "view/form_view.h"
#include "view/run.h"

namespace {

long long monotonicNs() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000000000LL + now.tv_nsec;
}

void say(const char* what) {
  std::printf("%s %lld\n", what, monotonicNs());
  std::fflush(stdout);
}

// Whether one of the process's sockets is connected to the server's, which names it as the
// peer.
bool connectedToSoundServer() {
  const QByteArray server = qgetenv("PULSE_SERVER").mid(int(std::strlen("unix:")));
  for (int fd = 0; fd < 1024; ++fd) {
    sockaddr_un peer{};
    socklen_t size = sizeof peer;
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &size) == 0 &&
        peer.sun_family == AF_UNIX && server == peer.sun_path)
      return true;
  }
  return false;
}

void sayConnected(const char* when) {
  std::printf("sound-server-%s %d\n", when, connectedToSoundServer() ? 1 : 0);
  std::fflush(stdout);
}

class HideWatch : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Hide) say("closed");
    return false;
  }
};

view::FormView* gameWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* window = dynamic_cast<view::FormView*>(widget)) return window;
  return nullptr;
}

// Clicks a control at its centre, placed as the game's stored layout places it.
void clickOn(view::FormView& window, const char* control) {
  static forms::Session layout(beet::definition());
  real_input::click(window, real_input::centreOf(window, layout.window().control(control)));
}

void drive() {
  const QString how = QCoreApplication::arguments().value(1);
  QTimer::singleShot(300, [how] {
    view::FormView* window = gameWindow();
    window->installEventFilter(new HideWatch(window));
    sayConnected("before-beep");
    if (how != "quiet") {
      clickOn(*window, "Label5");
      say("beeping");
    }
    QTimer::singleShot(300, [how, window] {
      sayConnected("at-close");
      if (how == "exit")
        clickOn(*window, "Command2");
      else
        window->close();
    });
  });
}
Q_COREAPP_STARTUP_FUNCTION(drive)

}  // namespace

int main(int argc, char** argv) {
  return view::runGame(argc, argv, beet::definition());
}
