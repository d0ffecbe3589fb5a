/*
 * Plays random events on fresh windows of a game until the asked number is done, and replays
 * recorded lines through the scenario runner. Clicks known to end the program are noted first, so
 * the player seldom picks them. Each line goes out before its event is applied, so after a crash
 * or hang the last line reported is the step at fault.
 */
#include "monkey/play.h"

#include <iostream>
#include <sstream>

#include "monkey/endings.h"
#include "monkey/leaks.h"
#include "monkey/player.h"
#include "scenario/runner.h"

namespace monkey {

int play(const forms::GameDefinition& game, std::uint64_t seed, long events, Reporter& out) {
  Player player(seed);
  for (const std::string& line : endingClicks(game, [&](const std::string& l) { out.line(l); }))
    player.noteEnding(line);
  for (long done = 0; done < events;) {
    out.line("game " + game.program);
    {
      forms::Session session(game);
      forms::Window& window = session.window();
      window.load();
      player.newWindow();
      while (done < events && !window.ended()) {
        const Event event = player.next(window);
        out.line(scenarioLine(event));
        apply(window, event);
        ++done;
        if (window.ended()) player.noteEnding(scenarioLine(event));
      }
      out.line(kWindowEnds);
    }
    // The session's block has closed by now, so what its destructors failed to free counts too.
    if (leaked()) return kLeak;
  }
  return 0;
}

int replay(const std::vector<std::string>& lines,
           const std::vector<const forms::GameDefinition*>& games) {
  std::stringstream text;
  for (const std::string& line : lines) text << line << "\n";
  auto outcome = scenario::runScenario(text, "replay", games, std::cerr);
  // The outcome still owns the session, which must be destroyed before the leak check.
  outcome.session.reset();
  if (leaked()) return kLeak;
  return outcome.passed ? 0 : kUncaughtException;
}

}  // namespace monkey
