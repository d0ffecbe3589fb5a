#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "forms/window.h"

namespace forms {

// The handlers of one game, bound to its window; kept alive as long as the window.
class Game {
 public:
  virtual ~Game() = default;
};

// Everything the platform needs to run one program.
struct GameDefinition {
  std::string program;         // "Whomper"
  std::string_view layout;     // the stored layout, compiled into the program
  std::string resourcePrefix;  // where its pictures lie among the Qt resources
  std::function<std::unique_ptr<Game>(Window&)> bind;
};

// The definition of a program whose game class binds itself to the window in its constructor.
template <typename GameClass>
GameDefinition defineGame(std::string program, std::string_view layout,
                          std::string resourcePrefix) {
  return {std::move(program), layout, std::move(resourcePrefix),
          [](Window& window) { return std::make_unique<GameClass>(window); }};
}

// A built window with its game bound and loaded.
class Session {
 public:
  explicit Session(const GameDefinition& definition);
  Window& window() { return *window_; }
  const GameDefinition& definition() const { return definition_; }

 private:
  const GameDefinition& definition_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Game> game_;
};

}  // namespace forms
