// The beep, heard: a private sound server's sink is recorded while Whomper's real window
// beeps, and the tones in the recording are counted and measured. Where the server cannot
// start, the test fails and says why.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <cstdio>
#include <memory>

#include "beet/definition.h"
#include "real_input.h"
#include "sound/private_server.h"
#include "sound/stderr_capture.h"
#include "sound/tones.h"
#include "view/form_view.h"

namespace {

// A pause between tones longer than this starts a new burst.
const double kBurstGapMs = 300;

// Whomper in its real window, reaching the test's own sound server.
struct WhomperWindow {
  explicit WhomperWindow(const sound::PrivateServer& server) {
    qputenv("PULSE_SERVER", QByteArray::fromStdString(server.address()));
    session.window().load();
    window = std::make_unique<view::FormView>(session, view::FormView::Clock::Live);
    window->show();
    QTest::qWait(100);
    client = real_input::clientArea(*window);
  }
  // Clicks a control at its centre and returns when, on the test's clock.
  qint64 click(const char* name) {
    const qint64 at = clock.elapsed();
    real_input::click(*window, real_input::centreOf(*window, session.window().control(name)));
    return at;
  }
  // The beet that shows on the board.
  const char* shownCell() {
    static const char* cells[] = {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5",
                                  "Picture6", "Picture7", "Picture8", "Picture9"};
    for (const char* cell : cells)
      if (session.window().control(cell).visible()) return cell;
    return nullptr;
  }

  forms::Session session{beet::definition()};
  std::unique_ptr<view::FormView> window;
  QWidget* client = nullptr;
  QElapsedTimer clock = [] {
    QElapsedTimer started;
    started.start();
    return started;
  }();
};

void print(const std::vector<sound::Tone>& tones) {
  for (const sound::Tone& tone : tones)
    std::printf("tone at %7.0f ms, %3.0f ms long\n", tone.startMs, tone.lengthMs);
}

TEST(Sound, FiveFiveAndOneBeepsAreHeardEachWholeAndApart) {
  sound::PrivateServer server;
  ASSERT_TRUE(server.ready()) << "the private sound server could not start: " << server.why();
  sound::Recorder recorder(server);
  ASSERT_TRUE(recorder.recording()) << "parec could not record the sink's monitor";

  WhomperWindow game(server);
  ASSERT_NE(game.client, nullptr);
  // The cheat spot beeps five times at a click, on and off; a hit on a beet beeps once.
  std::vector<qint64> clicks;
  clicks.push_back(game.click("Label5"));
  QTest::qWait(1500);
  clicks.push_back(game.click("Label5"));
  QTest::qWait(1500);
  game.click("Command1");
  QTest::qWait(700);
  const char* cell = game.shownCell();
  ASSERT_NE(cell, nullptr);
  clicks.push_back(game.click(cell));
  QTest::qWait(600);
  EXPECT_EQ(game.session.window().beeps(), 11);
  game.window->close();
  game.window.reset();

  const std::vector<sound::Tone> tones = sound::findTones(recorder.stop(), sound::kRate);
  print(tones);
  const auto heard = sound::bursts(tones, kBurstGapMs);
  std::vector<std::size_t> sizes;
  for (const auto& burst : heard) sizes.push_back(burst.size());
  ASSERT_EQ(sizes, (std::vector<std::size_t>{5, 5, 1}));

  // 90 ms tones with 60 ms pauses, measured where the sound passes a tenth of full scale.
  for (const sound::Tone& tone : tones) {
    EXPECT_GE(tone.lengthMs, 80) << "at " << tone.startMs;
    EXPECT_LE(tone.lengthMs, 90) << "at " << tone.startMs;
  }
  for (const auto& burst : heard)
    for (std::size_t i = 1; i < burst.size(); ++i) {
      const double gap = burst[i].startMs - burst[i - 1].startMs - burst[i - 1].lengthMs;
      EXPECT_GE(gap, 58) << "before " << burst[i].startMs;
      EXPECT_LE(gap, 72) << "before " << burst[i].startMs;
    }
  // The first beep of the run, which opens the sound library and the stream, starts at
  // most two frames later after its click than the later ones do after theirs.
  for (std::size_t k = 1; k < heard.size(); ++k) {
    const double later = (clicks[k] - clicks[0]) - (heard[k][0].startMs - heard[0][0].startMs);
    std::printf("the first burst starts %.0f ms later after its click than burst %zu\n", later,
                k + 1);
    EXPECT_LE(later, 33);
  }
}

// A desktop's server admits only its own user, known by the connection's credentials.
TEST(Sound, AServerThatAdmitsOnlyItsOwnUserPlaysTheBeeps) {
  sound::PrivateServer server(sound::PrivateServer::Admits::ItsOwnUser);
  ASSERT_TRUE(server.ready()) << "the private sound server could not start: " << server.why();
  sound::Recorder recorder(server);
  ASSERT_TRUE(recorder.recording()) << "parec could not record the sink's monitor";
  WhomperWindow game(server);
  ASSERT_NE(game.client, nullptr);
  game.click("Label5");
  QTest::qWait(1200);
  game.window.reset();
  EXPECT_EQ(sound::findTones(recorder.stop(), sound::kRate).size(), 5u);
}

TEST(Sound, WhileTheServerIsGoneTheGameGoesOnSilentAndQuietAndALaterOneIsHeard) {
  sound::StderrCapture printed;
  auto server = std::make_unique<sound::PrivateServer>();
  ASSERT_TRUE(server->ready()) << "the private sound server could not start: " << server->why();
  WhomperWindow game(*server);
  ASSERT_NE(game.client, nullptr);
  game.click("Label5");
  QTest::qWait(200);
  server->kill();
  QTest::qWait(300);
  // Beeps while the server is gone, and after the worker may try it again, never hold the
  // window up.
  QElapsedTimer handler;
  for (int round = 0; round < 2; ++round) {
    handler.start();
    game.click("Label5");
    EXPECT_LT(handler.elapsed(), 50);
    QTest::qWait(2500);
  }

  // A server that comes up later (at an address of its own here) is found at the next beep.
  server = std::make_unique<sound::PrivateServer>();
  ASSERT_TRUE(server->ready()) << "the private sound server could not start: " << server->why();
  qputenv("PULSE_SERVER", QByteArray::fromStdString(server->address()));
  sound::Recorder recorder(*server);
  ASSERT_TRUE(recorder.recording()) << "parec could not record the sink's monitor";
  // The game went on all along: Start begins one.
  game.click("Command1");
  QTest::qWait(200);
  EXPECT_TRUE(game.session.window().control("Label1").visible());
  game.click("Label5");
  QTest::qWait(1000);
  EXPECT_EQ(game.session.window().beeps(), 20);
  game.window.reset();
  const std::vector<sound::Tone> tones = sound::findTones(recorder.stop(), sound::kRate);
  print(tones);
  EXPECT_EQ(tones.size(), 5u);
  EXPECT_EQ(printed.text(), "");
}

}  // namespace
