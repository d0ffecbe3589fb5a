// The beep, heard: a private sound server's sink is recorded while the tests' own game beeps
// in its real window, and the tones in the recording are counted and measured. Where the
// server cannot start, the test fails and says why.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <cstdio>
#include <memory>

#include "sound/tests/beeping_window.h"
#include "sound/tests/stderr_capture.h"

namespace {

using sound_test::BeepingWindow;
using sound_test::PrivateServer;
using sound_test::Tone;
using Kind = PrivateServer::Kind;

// A pause between tones longer than this starts a new burst.
const double kBurstGapMs = 300;

std::vector<std::vector<Tone>> burstsHeard(sound_test::Recorder& recorder) {
  const std::vector<Tone> tones = sound_test::findTones(recorder.stop(), sound_test::kRate);
  sound_test::print(tones);
  return sound_test::bursts(tones, kBurstGapMs);
}

// 90 ms tones with 60 ms pauses, measured where the sound passes a tenth of full scale.
void expectWholeAndApart(const std::vector<std::vector<Tone>>& heard) {
  for (const auto& burst : heard)
    for (std::size_t i = 0; i < burst.size(); ++i) {
      EXPECT_GE(burst[i].lengthMs, 80) << "at " << burst[i].startMs;
      EXPECT_LE(burst[i].lengthMs, 90) << "at " << burst[i].startMs;
      if (i == 0) continue;
      const double gap = burst[i].startMs - burst[i - 1].startMs - burst[i - 1].lengthMs;
      EXPECT_GE(gap, 58) << "before " << burst[i].startMs;
      EXPECT_LE(gap, 72) << "before " << burst[i].startMs;
    }
}

class Heard : public testing::TestWithParam<Kind> {};

TEST_P(Heard, TheBeepsOfAHandlerWholeAndApartAndTheFirstAsSoonAsTheLaterOnes) {
  PrivateServer server(GetParam());
  ASSERT_STARTED(server);
  sound_test::Recorder recorder(server);
  ASSERT_RECORDING(recorder);
  sound_test::reachOnly(server);

  BeepingWindow game;
  std::vector<qint64> clicks;
  for (const auto& [button, wait] :
       {std::pair{"Five", 1200}, {"Five", 1200}, {"One", 500}, {"Three", 700}}) {
    clicks.push_back(game.click(button));
    QTest::qWait(wait);
  }
  EXPECT_EQ(game.session.window().beeps(), 14);
  game.window.reset();

  const auto heard = burstsHeard(recorder);
  std::vector<std::size_t> sizes;
  for (const auto& burst : heard) sizes.push_back(burst.size());
  ASSERT_EQ(sizes, (std::vector<std::size_t>{5, 5, 1, 3}));
  expectWholeAndApart(heard);
  // The first beep of the run, which opens the sound library and the stream, starts at
  // most two frames later after its click than the later ones do after theirs.
  for (std::size_t k = 1; k < heard.size(); ++k) {
    const double later = (clicks[k] - clicks[0]) - (heard[k][0].startMs - heard[0][0].startMs);
    std::printf("the first burst starts %.0f ms later after its click than burst %zu\n", later,
                k + 1);
    EXPECT_LE(later, 33);
  }
}

TEST_P(Heard, AQuickTrainOfHitsNoLaterThanHalfASecondAfterTheirClicks) {
  PrivateServer server(GetParam());
  ASSERT_STARTED(server);
  sound_test::Recorder recorder(server);
  ASSERT_RECORDING(recorder);
  sound_test::reachOnly(server);
  BeepingWindow game;
  // A lone beep first: how long after its click a beep sounds where none waits.
  const qint64 lone = game.click("One");
  QTest::qWait(600);
  // Ten hits in 0.41 s; their beeps, played in full, would take 1.5 s.
  std::vector<qint64> hits;
  for (int i = 0; i < 10; ++i) {
    hits.push_back(game.click("One"));
    QTest::qWait(41);
  }
  QTest::qWait(1000);
  EXPECT_EQ(game.session.window().beeps(), 11);
  game.window.reset();

  const auto heard = burstsHeard(recorder);
  ASSERT_EQ(heard.size(), 2u);
  expectWholeAndApart(heard);
  const std::vector<Tone>& train = heard[1];
  EXPECT_GE(train.size(), 4u);
  EXPECT_LT(train.size(), 10u);
  // On the test's clock: where a tone of the train starts, as the lone one shows it.
  const auto heardAt = [&](const Tone& tone) {
    return lone + (tone.startMs - heard[0][0].startMs);
  };
  EXPECT_LE(heardAt(train.front()) - hits.front(), 40);
  const double lastLate = heardAt(train.back()) - hits.back();
  std::printf("the train's last beep starts %.0f ms after the last click\n", lastLate);
  EXPECT_LE(lastLate, 540);
}

INSTANTIATE_TEST_SUITE_P(Servers, Heard, testing::Values(Kind::PulseAudio, Kind::PipeWire),
                         [](const auto& kind) { return sound_test::nameOf(kind.param); });

TEST(HeardOnPulseAudio, NothingWhileTheServerIsGoneAndTheGameGoesOnAndALaterServerIsFound) {
  sound_test::StderrCapture printed;
  auto server = std::make_unique<PrivateServer>(Kind::PulseAudio);
  ASSERT_STARTED(*server);
  sound_test::reachOnly(*server);
  BeepingWindow game;
  game.click("Five");
  QTest::qWait(200);
  server->kill();
  QTest::qWait(300);
  // Beeps while the server is gone, and after the worker may try it again, never hold the
  // window up.
  QElapsedTimer handler;
  for (int round = 0; round < 2; ++round) {
    handler.start();
    game.click("Five");
    EXPECT_LT(handler.elapsed(), 50);
    QTest::qWait(2100);
  }

  // A server that comes up later (at an address of its own here) is found at the next beep.
  server = std::make_unique<PrivateServer>(Kind::PulseAudio);
  ASSERT_STARTED(*server);
  sound_test::reachOnly(*server);
  sound_test::Recorder recorder(*server);
  ASSERT_RECORDING(recorder);
  game.click("Five");
  QTest::qWait(1000);
  EXPECT_EQ(game.clicks(), 4);
  game.window.reset();
  const auto heard = burstsHeard(recorder);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].size(), 5u);
  EXPECT_EQ(printed.text(), "");
}

}  // namespace
