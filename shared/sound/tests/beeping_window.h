#pragma once

#include <QElapsedTimer>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "forms/game.h"
#include "sound/tests/private_server.h"
#include "sound/tests/tones.h"
#include "view/form_view.h"

namespace sound_test {

// The tests' own game in its real window; its beeps go where the environment says.
struct BeepingWindow {
  BeepingWindow();
  // Clicks a button at its centre and returns when, on the test's clock.
  qint64 click(const char* name);
  int clicks();

  forms::Session session;
  std::unique_ptr<view::FormView> window;
  QElapsedTimer clock;
};

// The desktop's own settings for the sound library (a sink of its choice, a client.conf, the
// server its display names) stay out of the tests, which set them where they are under test.
void leaveTheDesktopsSettingsOut();
// Leaves them out, and the beeps reach `server`.
void reachOnly(const PrivateServer& server);

std::string nameOf(PrivateServer::Kind kind);
inline void PrintTo(PrivateServer::Kind kind, std::ostream* out) {
  *out << nameOf(kind);
}
void print(const std::vector<Tone>& tones);

}  // namespace sound_test

#define ASSERT_STARTED(server) \
  ASSERT_TRUE((server).ready()) << "the private sound server could not start: " << (server).why()
#define ASSERT_RECORDING(recorder) \
  ASSERT_TRUE((recorder).recording()) << "parec could not record the sink's monitor"
