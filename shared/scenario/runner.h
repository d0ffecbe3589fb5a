#pragma once

#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "forms/game.h"

namespace scenario {

struct Outcome {
  bool passed = true;
  std::unique_ptr<forms::Session> session;  // the window as the file left it
};

// Runs one scenario file on a fresh window of the game it names, printing each failure as
// "FILE:LINE: what was expected, what was found".
Outcome runFile(const std::string& path, const std::vector<const forms::GameDefinition*>& games,
                std::ostream& failures);
// The same for a scenario's text, named as a file would be in the failures.
Outcome runScenario(std::istream& in, const std::string& name,
                    const std::vector<const forms::GameDefinition*>& games, std::ostream& failures);

}  // namespace scenario
