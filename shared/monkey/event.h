#pragma once

#include <string>

#include "forms/window.h"

namespace monkey {

// One thing a player does to a window, written as the scenario line that does the same.
struct Event {
  enum class Kind { Click, ClickAt, Key, KeyDown, KeyUp, Type, Advance };
  Kind kind = Kind::Advance;
  forms::Control* control = nullptr;  // Click, Type
  forms::MenuItem* menu = nullptr;    // Click
  int x = 0, y = 0;                   // ClickAt, twips in the client area
  int code = 0;                       // Key, KeyDown, KeyUp
  std::string text;                   // Type
  long ms = 0;                        // Advance

  static Event clickOn(forms::Control* control) { return make(Kind::Click, control); }
  static Event clickOn(forms::MenuItem* menu);
  static Event clickAt(int x, int y);
  static Event keyEvent(Kind kind, int code);
  static Event typing(forms::Control* box, std::string text);
  static Event wait(long ms);

 private:
  static Event make(Kind kind, forms::Control* control = nullptr);
};

std::string scenarioLine(const Event& event);

// The comment line a run reports when a window's events are over, before it is destroyed.
extern const std::string kWindowEnds;
// The comment line that marks a window opened only to try whether one click ends the program.
extern const std::string kEndingTry;

// Feeds the event to the window's model as the scenario runner feeds its line.
void apply(forms::Window& window, const Event& event);

}  // namespace monkey
