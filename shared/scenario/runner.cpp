/*
 * Plays a scenario line by line against a forms::Session and checks what its window then holds.
 * runFile opens the file for runScenario, which cuts each line into tokens and hands them to a
 * single Run that keeps the session between lines. The game line has to come first, because it
 * builds the session that the other commands act on. An expectation turns its last word into an
 * Expected and compares it with what the session reports. The first exception ends the scenario:
 * it is reported with its line number, and the session goes back to the caller as it stood.
 */
#include "scenario/runner.h"

#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <variant>

#include "scenario/games.h"

namespace scenario {

namespace {

// A line that cannot go on: malformed, unknown, or an expectation that failed.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The quotes are gone from text, so this flag is what tells the text "5" from the number 5 and the
// text "empty" from the bare word.
struct Token {
  std::string text;
  bool quoted = false;
};

// A backslash inside quotes takes the next character as it is, so "a \"b\"" becomes one token, a
// "b", and \n is just n. A quote opens a text only at the start of a word. The carriage return
// counts as a blank so that files with CRLF line ends read the same.
std::vector<Token> tokenize(const std::string& line) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
    } else if (line[i] == '"') {
      Token token{"", true};
      ++i;
      for (;; ++i) {
        if (i >= line.size()) throw Failure("unterminated text");
        if (line[i] == '"') break;
        if (line[i] == '\\' && i + 1 < line.size()) ++i;
        token.text += line[i];
      }
      ++i;
      tokens.push_back(token);
    } else {
      const std::size_t start = i;
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
      tokens.push_back({line.substr(start, i - start)});
    }
  }
  return tokens;
}

// The whole text has to be a number: for "12px" stod uses 2 of 4 characters, so the result is
// empty. Text that is no number or is out of range makes stod throw, which ends the same way.
std::optional<double> asNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  std::size_t used = 0;
  try {
    const double number = std::stod(text, &used);
    if (used == text.size()) return number;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

// 3.0 passes and 3.5 does not. A quoted token is refused even if it holds digits.
long wholeNumber(const Token& token) {
  auto number = token.quoted ? std::nullopt : asNumber(token.text);
  if (!number || *number != std::floor(*number)) throw Failure("not a whole number: " + token.text);
  return static_cast<long>(*number);
}

// An expected value: a number, a flag, a text, or empty.
struct Expected {
  enum { Number, Flag, Text, Empty } kind;
  double number = 0;
  bool flag = false;
  std::string text;

  // The quoted case comes first so that "true", "empty" and "5" in quotes stay texts. The bare
  // words are tried before the number, and anything left over is an error instead of an unquoted
  // text.
  static Expected from(const Token& token) {
    if (token.quoted) return {Text, 0, false, token.text};
    if (token.text == "true" || token.text == "false") return {Flag, 0, token.text == "true", ""};
    if (token.text == "empty") return {Empty, 0, false, ""};
    if (auto number = asNumber(token.text)) return {Number, *number, false, ""};
    throw Failure("not a value: " + token.text);
  }

  std::string show() const {
    switch (kind) {
      case Number:
        return forms::formatNumber(number);
      case Flag:
        return flag ? "true" : "false";
      case Text:
        return "\"" + text + "\"";
      case Empty:
        return "empty";
    }
    return {};
  }
};

// A property's current value as the platform reads it back.
using Actual = std::variant<bool, long, std::string>;

std::string show(const Actual& actual) {
  if (auto* b = std::get_if<bool>(&actual)) return *b ? "true" : "false";
  if (auto* n = std::get_if<long>(&actual)) return std::to_string(*n);
  return "\"" + std::get<std::string>(actual) + "\"";
}

// The type of the actual value decides which expectations can match. A flag also answers to a
// number, -1 for true and 0 for false, so 1 matches neither. A text answers to a number if all of
// it reads as one: a caption "007" matches 7. The bare word empty matches nothing here; an empty
// caption is expected as "".
bool matches(const Expected& expected, const Actual& actual) {
  if (auto* b = std::get_if<bool>(&actual)) {
    if (expected.kind == Expected::Flag) return expected.flag == *b;
    return expected.kind == Expected::Number && expected.number == (*b ? -1 : 0);
  }
  if (auto* n = std::get_if<long>(&actual))
    return expected.kind == Expected::Number && expected.number == *n;
  const std::string& text = std::get<std::string>(actual);
  if (expected.kind == Expected::Text) return expected.text == text;
  if (expected.kind == Expected::Number) {
    auto number = asNumber(text);
    return number && *number == expected.number;
  }
  return false;
}

// Holds what lasts from line to line: the session and the beeps already accounted for. The list of
// games is only referenced, so it must outlive the Run.
class Run {
 public:
  Run(const std::vector<const forms::GameDefinition*>& games) : games_(games) {}

  // Needs at least one word, which runScenario ensures by skipping blank lines and repeat by its
  // word count. The game command is handled before the check for a session, since it is the one
  // that creates it.
  void line(const std::vector<Token>& words) {
    const std::string& command = words[0].text;
    if (command == "game") return game(words);
    if (!session_) throw Failure("the first line must be: game PROGRAM");
    forms::Window& w = session_->window();
    if (command == "draws") {
      std::vector<int> results;
      // The results are gathered before any is scripted, so a bad word leaves the generator as it
      // was.
      for (std::size_t i = 1; i < words.size(); ++i)
        results.push_back(static_cast<int>(wholeNumber(words[i])));
      if (results.empty()) throw Failure("draws needs at least one result");
      w.random().script(results);
    } else if (command == "advance") {
      arity(words, 2);
      const long ms = wholeNumber(words[1]);
      if (ms < 0) throw Failure("advance needs a time of 0 or more");
      w.advance(ms);
    } else if (command == "click") {
      arity(words, 2);
      click(words[1].text);
    } else if (command == "clickat") {
      arity(words, 3);
      w.clickAt(static_cast<int>(wholeNumber(words[1])), static_cast<int>(wholeNumber(words[2])));
    } else if (command == "key") {
      arity(words, 2);
      const int code = static_cast<int>(wholeNumber(words[1]));
      // One full press. The keydown and keyup commands send the halves separately, so a scenario
      // can let time pass while a key is held.
      w.keyDown(code);
      w.keyUp(code);
    } else if (command == "keydown") {
      arity(words, 2);
      w.keyDown(static_cast<int>(wholeNumber(words[1])));
    } else if (command == "keyup") {
      arity(words, 2);
      w.keyUp(static_cast<int>(wholeNumber(words[1])));
    } else if (command == "type") {
      arity(words, 3);
      if (!words[2].quoted) throw Failure("type needs a quoted text");
      forms::Control& box = control(words[1].text);
      if (box.kind() != forms::Kind::TextBox) throw Failure(words[1].text + " is not a text box");
      w.type(box, words[2].text);
    } else if (command == "set") {
      arity(words, 3);
      set(field(words[1].text), Expected::from(words[2]));
    } else if (command == "repeat") {
      if (words.size() < 3) throw Failure("repeat needs a count and a line");
      const long count = wholeNumber(words[1]);
      // The rest of the line goes back through line(), so repeats nest: repeat 2 repeat 3 click X
      // clicks six times. A count of 0 or less runs nothing. The whole repeat is one line to
      // runScenario, so afterLine is called once, after the last round.
      std::vector<Token> inner(words.begin() + 2, words.end());
      if (inner[0].text == "game") throw Failure("repeat cannot build a window");
      for (long i = 0; i < count; ++i) line(inner);
    } else if (command == "expect") {
      expect(words);
    } else {
      throw Failure("unknown command " + command);
    }
  }

  // Leaves the Run without a session, so it may be called only after the last line.
  std::unique_ptr<forms::Session> take() { return std::move(session_); }
  forms::Session* session() const { return session_.get(); }

 private:
  static void arity(const std::vector<Token>& words, std::size_t count) {
    if (words.size() != count) throw Failure(words[0].text + ": wrong number of words");
  }

  // The session is stored before load runs, so if loading throws, the caller still gets the
  // session.
  void game(const std::vector<Token>& words) {
    arity(words, 2);
    if (session_) throw Failure("game may stand only on the first line");
    const forms::GameDefinition* definition = findGame(words[1].text, games_);
    if (!definition) throw Failure("unknown program " + words[1].text);
    session_ = std::make_unique<forms::Session>(*definition);
    session_->window().load();
  }

  // "Cmd(2)" gives the base "Cmd" and the index 2, and a name without a parenthesis gives no
  // index. The closing one must be the last character. "Cmd()" leaves an empty index text, which
  // asNumber rejects.
  static std::pair<std::string, std::optional<int>> splitName(const std::string& name) {
    const auto open = name.find('(');
    if (open == std::string::npos) return {name, std::nullopt};
    if (name.back() != ')') throw Failure("malformed name " + name);
    auto index = asNumber(name.substr(open + 1, name.size() - open - 2));
    if (!index) throw Failure("malformed index in " + name);
    return {name.substr(0, open), static_cast<int>(*index)};
  }

  forms::Control& control(const std::string& name) {
    auto [base, index] = splitName(name);
    if (auto* c = session_->window().findControl(base, index)) return *c;
    throw Failure("unknown control " + name);
  }

  // Returns the stored value itself, so set writes straight into the game's state.
  forms::Value& field(const std::string& name) {
    if (auto* value = session_->window().state().find(name)) return *value;
    throw Failure("unknown field " + name);
  }

  // "Form" stands for the window and is tested before any lookup. Controls come before menu items,
  // so a name that both carry clicks the control.
  void click(const std::string& name) {
    forms::Window& w = session_->window();
    if (name == "Form") return w.clickWindow();
    auto [base, index] = splitName(name);
    if (auto* c = w.findControl(base, index)) return w.click(*c);
    if (auto* m = w.findMenu(base, index)) return w.click(*m);
    throw Failure("unknown control or menu item " + name);
  }

  // Changes the value directly, without going through a control or an event of the window.
  static void set(forms::Value& value, const Expected& v) {
    switch (v.kind) {
      case Expected::Number:
        value = v.number;
        break;
      case Expected::Text:
        value = v.text;
        break;
      case Expected::Empty:
        value.clear();
        break;
      case Expected::Flag:
        throw Failure("game-state flags are 0 or 1");
    }
  }

  // The first check only makes words[1] and words[2] readable. The exact count depends on the
  // kind: expect state NAME VALUE has four words, the others three.
  void expect(const std::vector<Token>& words) {
    if (words.size() < 3) throw Failure("expect: wrong number of words");
    forms::Window& w = session_->window();
    const std::string& what = words[1].text;
    if (what == "state") {
      arity(words, 4);
      const forms::Value& value = field(words[2].text);
      const Expected expected = Expected::from(words[3]);
      bool ok = false;
      // An empty value matches only the bare word empty, not 0 or "", so each other case rules it
      // out before comparing.
      switch (expected.kind) {
        case Expected::Empty:
          ok = value.isEmpty();
          break;
        case Expected::Text:
          ok = !value.isEmpty() && value.text() == expected.text;
          break;
        case Expected::Number:
          ok = !value.isEmpty() && value.number() == expected.number;
          break;
        case Expected::Flag:
          throw Failure("game-state flags are 0 or 1");
      }
      if (!ok)
        fail(expected, value.isEmpty()  ? "empty"
                       : value.isText() ? "\"" + value.text() + "\""
                                        : value.text());
      return;
    }
    arity(words, 3);
    const Expected expected = Expected::from(words[2]);
    if (what == "beeps") {
      // Counts the beeps since the previous expect beeps, not since the start: with 2 already seen
      // and 3 in total, this gives 1. The mark moves before the comparison, so each beep is
      // counted in one expectation only.
      const long beeps = w.beeps() - beepsSeen_;
      beepsSeen_ = w.beeps();
      if (!matches(expected, beeps)) fail(expected, std::to_string(beeps));
    } else if (what == "pending-draws") {
      const long pending = static_cast<long>(w.random().pendingScripted());
      if (!matches(expected, pending)) fail(expected, std::to_string(pending));
    } else if (what == "ended") {
      if (!matches(expected, w.ended())) fail(expected, w.ended() ? "true" : "false");
    } else {
      // Splits at the last dot, so the property is what follows it and the name may itself hold
      // dots.
      const auto dot = what.rfind('.');
      if (dot == std::string::npos) throw Failure("expect what? " + what);
      const Actual actual = property(what.substr(0, dot), what.substr(dot + 1));
      if (!matches(expected, actual)) fail(expected, show(actual));
    }
  }

  // Looks for a control, then a menu item, then a timer. The first one found settles the matter: a
  // property it lacks is an error, even if a later kind with that name has it. The casts to long
  // are there because Actual holds whole numbers in that type alone.
  Actual property(const std::string& name, const std::string& property) {
    forms::Window& w = session_->window();
    auto unknown = [&]() -> Failure {
      return Failure("unknown property " + name + "." + property);
    };
    if (name == "Form") {
      if (property == "Caption") return w.caption();
      throw unknown();
    }
    auto [base, index] = splitName(name);
    if (auto* c = w.findControl(base, index)) {
      if (property == "Visible") return c->visible();
      if (property == "Enabled") return c->enabled();
      if (property == "Left") return static_cast<long>(c->left());
      if (property == "Top") return static_cast<long>(c->top());
      if (property == "Width") return static_cast<long>(c->width());
      if (property == "Height") return static_cast<long>(c->height());
      if (property == "Caption") return c->caption();
      if (property == "Text" && c->kind() == forms::Kind::TextBox) return c->text();
      throw unknown();
    }
    if (auto* m = w.findMenu(base, index)) {
      if (property == "Visible") return m->visible();
      if (property == "Enabled") return m->enabled();
      if (property == "Caption") return m->caption();
      if (property == "Checked") return m->checked();
      throw unknown();
    }
    // Timers are looked up by name alone, so a name with an index skips them and ends as unknown.
    if (auto* t = index ? nullptr : w.findTimer(base)) {
      if (property == "Enabled") return t->enabled();
      if (property == "Interval") return static_cast<long>(t->interval());
      throw unknown();
    }
    throw Failure("unknown control " + name);
  }

  [[noreturn]] static void fail(const Expected& expected, const std::string& found) {
    throw Failure("expected " + expected.show() + ", found " + found);
  }

  const std::vector<const forms::GameDefinition*>& games_;
  std::unique_ptr<forms::Session> session_;
  int beepsSeen_ = 0;
};

}  // namespace

// A file that cannot be read counts as failed and gives no session, which callers must check
// before using it.
Outcome runFile(const std::string& path, const std::vector<const forms::GameDefinition*>& games,
                std::ostream& failures, const AfterLine& afterLine) {
  std::ifstream in(path);
  if (!in) {
    failures << path << ": cannot be read\n";
    return {false, nullptr};
  }
  return runScenario(in, path, games, failures, afterLine);
}

// Appends its messages to failures and lets no exception from a line escape. afterLine sees the
// window after each line that succeeds, not after the one that fails.
Outcome runScenario(std::istream& in, const std::string& name,
                    const std::vector<const forms::GameDefinition*>& games, std::ostream& failures,
                    const AfterLine& afterLine) {
  Outcome outcome;
  Run run(games);
  std::string text;
  int number = 0;
  while (std::getline(in, text)) {
    // Blank lines and # lines count too, so the reported number is the line's place in the file.
    ++number;
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos || text[first] == '#') continue;
    try {
      auto words = tokenize(text);
      run.line(words);
      if (afterLine && run.session()) afterLine(run.session()->window(), number);
    } catch (const std::exception& e) {
      failures << name << ":" << number << ": " << e.what() << "\n";
      outcome.passed = false;
      break;
    }
  }
  // Handed over after a failure as well, so a caller can still inspect or draw the window at the
  // point where the scenario stopped.
  outcome.session = run.take();
  // A scenario of nothing but comments would otherwise pass. Testing passed first avoids a second
  // message when the opening line has already failed.
  if (outcome.passed && !outcome.session) {
    failures << name << ": no game line\n";
    outcome.passed = false;
  }
  return outcome;
}

}  // namespace scenario
