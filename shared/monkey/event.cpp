/*
 * Builds input events, writes them as scenario lines and applies them to a window. The factories
 * fill in the fields their kind needs, and scenarioLine and apply read the same ones, so a new
 * kind needs a case in both for the written scenario to match what was run.
 */
#include "monkey/event.h"

namespace monkey {

namespace {
std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    // A backslash goes before quotes and backslashes, so a"b becomes "a\"b"; other characters pass
    // unchanged.
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}
}  // namespace

const std::string kWindowEnds = "# the window closes";
const std::string kEndingTry = "# does this click end the program?";

Event Event::make(Kind kind, forms::Control* control) {
  Event e;
  e.kind = kind;
  e.control = control;
  return e;
}
Event Event::clickOn(forms::MenuItem* menu) {
  Event e = make(Kind::Click);
  e.menu = menu;
  return e;
}
Event Event::clickAt(int x, int y) {
  Event e = make(Kind::ClickAt);
  e.x = x;
  e.y = y;
  return e;
}
Event Event::keyEvent(Kind kind, int code) {
  Event e = make(kind);
  e.code = code;
  return e;
}
Event Event::typing(forms::Control* box, std::string text) {
  Event e = make(Kind::Type, box);
  e.text = std::move(text);
  return e;
}
Event Event::wait(long ms) {
  Event e = make(Kind::Advance);
  e.ms = ms;
  return e;
}

std::string scenarioLine(const Event& e) {
  using K = Event::Kind;
  switch (e.kind) {
    case K::Click:
      // A click without a control is taken for a menu click and menu is dereferenced, so one of
      // the two must be set. apply chooses the same way.
      return "click " + (e.control ? e.control->displayName() : e.menu->displayName());
    case K::ClickAt:
      return "clickat " + std::to_string(e.x) + " " + std::to_string(e.y);
    case K::Key:
      return "key " + std::to_string(e.code);
    case K::KeyDown:
      return "keydown " + std::to_string(e.code);
    case K::KeyUp:
      return "keyup " + std::to_string(e.code);
    case K::Type:
      return "type " + e.control->displayName() + " " + quoted(e.text);
    case K::Advance:
      return "advance " + std::to_string(e.ms);
  }
  return {};
}

void apply(forms::Window& w, const Event& e) {
  using K = Event::Kind;
  switch (e.kind) {
    case K::Click:
      return e.control ? w.click(*e.control) : w.click(*e.menu);
    case K::ClickAt:
      return w.clickAt(e.x, e.y);
    case K::Key:
      // A full key stroke: the press handler ends before the release starts. If it ends the
      // program, run skips the release handler.
      w.keyDown(e.code);
      return w.keyUp(e.code);
    case K::KeyDown:
      return w.keyDown(e.code);
    case K::KeyUp:
      return w.keyUp(e.code);
    case K::Type:
      return w.type(*e.control, e.text);
    case K::Advance:
      // Counted from the window's present time; the ticks falling due on the way run too.
      return w.advance(e.ms);
  }
}

}  // namespace monkey
