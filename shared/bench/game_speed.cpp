// How fast the model runs a game headless, in virtual milliseconds per wall second.
#include <benchmark/benchmark.h>

#include "scenario/games.h"

namespace {

const forms::GameDefinition& game(const std::string& program) {
  if (const auto* g = scenario::findGame(program)) return *g;
  throw std::runtime_error("unknown program " + program);
}

void WhomperAttract(benchmark::State& state) {
  forms::Session session(game("Whomper"));
  forms::Window& w = session.window();
  w.load();
  const long step = 10'000;
  for (auto _ : state) w.advance(step);
  state.counters["virtual_ms_per_s"] = benchmark::Counter(
      static_cast<double>(step) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(WhomperAttract);

void WhomperGame(benchmark::State& state) {
  forms::Session session(game("Whomper"));
  forms::Window& w = session.window();
  w.load();
  w.field("CheatOn") = 1;  // keeps scoring, so the game never ends
  w.click(w.control("Command1"));
  const long step = 10'000;
  for (auto _ : state) {
    w.advance(step);
    w.field("HitSinceMove") = 1;
  }
  state.counters["virtual_ms_per_s"] = benchmark::Counter(
      static_cast<double>(step) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(WhomperGame);

}  // namespace

BENCHMARK_MAIN();
