// scenario FILE...            runs each file and ends with "N passed, N failed"
// scenario --png OUT.png FILE runs one file, then draws the window as it stands
#include <QApplication>
#include <cstring>
#include <iostream>

#include "scenario/games.h"
#include "scenario/runner.h"
#include "startup/game_fonts.h"
#include "startup/run.h"

int main(int argc, char** argv) {
  const auto& games = scenario::allGames();
  if (argc == 4 && std::strcmp(argv[1], "--png") == 0) {
    auto outcome = scenario::runFile(argv[3], games, std::cout);
    if (!outcome.session) return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    view::loadGameFonts();  // drawn as the window draws it
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    if (!view::snapshot(*outcome.session).save(argv[2])) {
      std::cout << argv[2] << ": cannot be written\n";
      return 1;
    }
    return outcome.passed ? 0 : 1;
  }
  if (argc < 2 || argv[1][0] == '-') {
    std::cerr << "usage: scenario FILE...  |  scenario --png OUT.png FILE\n";
    return 2;
  }
  int passed = 0, failed = 0;
  for (int i = 1; i < argc; ++i) {
    if (scenario::runFile(argv[i], games, std::cout).passed)
      ++passed;
    else
      ++failed;
  }
  std::cout << passed << " passed, " << failed << " failed\n";
  return failed == 0 ? 0 : 1;
}
