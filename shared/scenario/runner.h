#pragma once

#include <functional>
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

// Shown the window after each line that ran, with the line's number.
using AfterLine = std::function<void(const forms::Window&, int line)>;

// Runs one scenario file on a fresh window of the game it names, printing each failure as
// "FILE:LINE: what was expected, what was found".
Outcome runFile(const std::string& path, const std::vector<const forms::GameDefinition*>& games,
                std::ostream& failures, const AfterLine& afterLine = {});
// The same for a scenario's text, named as a file would be in the failures.
Outcome runScenario(std::istream& in, const std::string& name,
                    const std::vector<const forms::GameDefinition*>& games, std::ostream& failures,
                    const AfterLine& afterLine = {});

}  // namespace scenario
