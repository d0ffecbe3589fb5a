/*
 * Runs the beeping game in a live window and steers the sound library through environment
 * variables. The library reads these when it makes its connection, so they have to be set before
 * the first beep.
 */
#include "sound/tests/beeping_window.h"

#include <QTest>
#include <cstdio>

#include "real_input.h"
#include "sound/tests/beeping_game.h"

namespace sound_test {

BeepingWindow::BeepingWindow() : session(beepingGame()) {
  session.window().load();
  window = std::make_unique<view::FormView>(session, view::FormView::Clock::Live);
  window->show();
  // Runs the event loop meanwhile, so the window can settle before the clock starts.
  QTest::qWait(100);
  clock.start();
}

qint64 BeepingWindow::click(const char* name) {
  // Read before the input is sent, so a delay measured from it includes the click's own handling.
  const qint64 at = clock.elapsed();
  real_input::click(*window, real_input::centreOf(*window, session.window().control(name)));
  return at;
}

int BeepingWindow::clicks() {
  return static_cast<int>(session.window().field("Clicks"));
}

void leaveTheDesktopsSettingsOut() {
  qunsetenv("PULSE_SINK");
  // An empty file in place of the user's client.conf.
  qputenv("PULSE_CLIENTCONFIG", "/dev/null");
  // The windows are offscreen; the library would read the server's address off the display.
  qunsetenv("DISPLAY");
}

void reachOnly(const PrivateServer& server) {
  leaveTheDesktopsSettingsOut();
  qputenv("PULSE_SERVER", QByteArray::fromStdString(server.address()));
}

std::string nameOf(PrivateServer::Kind kind) {
  return kind == PrivateServer::Kind::PulseAudio ? "PulseAudio" : "PipeWire";
}

void print(const std::vector<Tone>& tones) {
  for (const Tone& tone : tones)
    std::printf("tone at %7.0f ms, %3.0f ms long\n", tone.startMs, tone.lengthMs);
}

}  // namespace sound_test
