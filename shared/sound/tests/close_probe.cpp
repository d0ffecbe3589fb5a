// The test game's real program, driven from inside for the test of how soon the program
// ends after its window closes. With "close" or "exit" it clicks Five (five beeps) and,
// while they sound, closes the window by its close button or clicks Exit; with "quiet" it
// only closes. It prints "beeping NS" after the click and "closed NS" as the window hides,
// NS on the system's monotonic clock; "held MS", how much later than due a timer due 20 ms
// after the click ran; "sound-library-before-beep B", B being 1 where the sound library is
// loaded before the first beep; and "sound-server-before-beep B" and "sound-server-at-close
// B", B being 1 where the process holds a connection to the socket PULSE_SERVER names.
#include <sys/socket.h>
#include <sys/un.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "real_input.h"
#include "sound/tests/beeping_game.h"
#include "startup/run.h"
#include "view/form_view.h"

namespace {

long long monotonicNs() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000000000LL + now.tv_nsec;
}

void say(const char* what, long long number) {
  std::printf("%s %lld\n", what, number);
  std::fflush(stdout);
}

// Whether one of the process's sockets is connected to that socket, which names it as the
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

bool soundLibraryLoaded() {
  QFile maps("/proc/self/maps");
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/libpulse");
}

class HideWatch : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Hide) say("closed", monotonicNs());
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
  static forms::Session layout(sound_test::beepingGame());
  real_input::click(window, real_input::centreOf(window, layout.window().control(control)));
}

// The probe's argument: the game hands Qt none.
QString how;

void drive() {
  QTimer::singleShot(300, [] {
    view::FormView* window = gameWindow();
    window->installEventFilter(new HideWatch(window));
    say("sound-library-before-beep", soundLibraryLoaded());
    say("sound-server-before-beep", connectedToSoundServer());
    if (how != "quiet") {
      clickOn(*window, "Five");
      say("beeping", monotonicNs());
      auto* since = new QElapsedTimer;
      since->start();
      QTimer::singleShot(20, Qt::PreciseTimer, [since] {
        say("held", since->elapsed() - 20);
        delete since;
      });
    }
    QTimer::singleShot(300, [window] {
      say("sound-server-at-close", connectedToSoundServer());
      if (how == "exit")
        clickOn(*window, "Exit");
      else
        window->close();
    });
  });
}
Q_COREAPP_STARTUP_FUNCTION(drive)

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) how = argv[1];
  return view::runGame(argc, argv, sound_test::beepingGame());
}
