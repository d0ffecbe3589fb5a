// How fast the model runs each game headless, in virtual milliseconds per wall second: its
// attract or title screen, and a game in play that starts again whenever it is over.
#include <benchmark/benchmark.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/key_codes.h"
#include "scenario/games.h"

namespace {

using forms::Window;

const forms::GameDefinition& game(const std::string& program) {
  if (const auto* g = scenario::findGame(program)) return *g;
  throw std::runtime_error("unknown program " + program);
}

// A click as a player gives it: a control of that name, or else a menu item.
void press(Window& w, const std::string& name) {
  if (forms::Control* c = w.findControl(name))
    w.click(*c);
  else
    w.click(w.menu(name));
}

bool shows(Window& w, const std::string& name) {
  return w.control(name).shows();
}

struct Play {
  std::string program;
  std::function<void(Window&)> start;                  // from the title screen into a game
  std::function<bool(Window&)> over;                   // the game has ended; start it again
  std::function<void(Window&)> move = [](Window&) {};  // a player's input between steps
};

const std::vector<Play>& plays() {
  static const std::vector<Play> table{
      {"Saurtrek",
       [](Window& w) {
         press(w, "BeginGame");
         press(w, "LozoiSelect");
       },
       [](Window& w) { return !shows(w, "Thyree") && !shows(w, "Landscape"); }},
      {"Glazeberry", [](Window& w) { press(w, "StartGame"); },
       [](Window& w) { return shows(w, "StartGame"); }},
      {"Swarmstop", [](Window& w) { press(w, "NewGame"); },
       [](Window& w) { return !w.control("Picture1").enabled(); }},
      {"Binsweep",
       [](Window& w) {
         press(w, "Normal");  // the mode sets the clock again; New Game leaves it
         press(w, "NewGame");
       },
       [](Window& w) { return !w.timer("TimeTimer").enabled(); }},
      {"Squaretrek", [](Window& w) { press(w, "NewGame"); }, [](Window&) { return false; },
       [](Window& w) { w.keyDown(forms::keys::kRight), w.keyUp(forms::keys::kRight); }},
      {"Brawlmark",
       [](Window& w) {
         press(w, "newgame");
         for (int i = 0; i < 5; ++i) press(w, "Command1"), press(w, "Command2");
         press(w, "Command3");
       },
       [](Window& w) { return shows(w, "win") || shows(w, "lose"); },
       [](Window& w) { press(w, "Command6"); }},
      {"Stepcaller", [](Window& w) { press(w, "Command1"); },
       [](Window& w) { return shows(w, "Command1"); }},
      {"Dropwatch", [](Window& w) { press(w, "StartGameButton"); },
       [](Window& w) { return shows(w, "StartGameButton"); }},
      {"Whomper",
       [](Window& w) {
         w.field("CheatOn") = 1;  // keeps scoring, so the game never ends
         press(w, "Command1");
       },
       [](Window&) { return false; }, [](Window& w) { w.field("HitSinceMove") = 1; }},
  };
  return table;
}

void countVirtualTime(benchmark::State& state, long step) {
  state.counters["x_real_time"] = benchmark::Counter(
      static_cast<double>(step) * state.iterations() / 1000, benchmark::Counter::kIsRate);
}

void Title(benchmark::State& state, const Play& play) {
  forms::Session session(game(play.program));
  Window& w = session.window();
  const long step = 10'000;
  for (auto _ : state) w.advance(step);
  countVirtualTime(state, step);
}

void InPlay(benchmark::State& state, const Play& play) {
  forms::Session session(game(play.program));
  Window& w = session.window();
  w.advance(10'000);  // past the opening sequence
  play.start(w);
  const long step = 1'000;
  long starts = 1;
  for (auto _ : state) {
    w.advance(step);
    play.move(w);
    if (play.over(w)) play.start(w), ++starts;
  }
  countVirtualTime(state, step);
  state.counters["games"] = static_cast<double>(starts);
}

const bool registered = [] {
  for (const Play& play : plays()) {
    benchmark::RegisterBenchmark((play.program + "Title").c_str(), Title, play);
    benchmark::RegisterBenchmark((play.program + "InPlay").c_str(), InPlay, play);
  }
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
