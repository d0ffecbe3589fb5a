// The scenario runner judges most tests, so it is judged here: small scenario texts on a
// probe game, each with whether it passes and, when it fails, the one line it reports.
#include "scenario/runner.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Each handler leaves its trace in a field of its own or as a beep, so a scenario line can tell
// from the window's state alone which handler ran and with what value.
class Probe : public forms::Game {
 public:
  explicit Probe(forms::Window& w) {
    // Fields are named here before anything is stored in them. No handler writes Never, so it
    // still reads as empty in the cases, while a name missing from this list, such as Nothing, is
    // reported as an unknown field.
    for (const char* field : {"Score", "Name", "Never", "Down", "Up", "Rolled", "Went"})
      w.field(field);
    // The cases find Score 0 and Name "Ann" straight after the game line, so loading must have
    // happened before the second line runs. The handlers hold the window by reference and must not
    // outlive it.
    w.onLoad = [&w] {
      w.field("Score") = 0;
      w.field("Name") = "Ann";
    };
    w.control("Roll").onClick = [&w] { w.field("Rolled") = w.randomDraw(6); };
    w.control("Beep").onClick = [&w] { w.beep(); };
    w.menu("Go").onClick = [&w] { w.field("Went") = 1; };
    // Counts ticks of the 100 ms timer. Advancing 250 gives ticks at 100 and 200, so Score is 2;
    // the left-over 50 is kept, and advancing 50 more reaches 300 and makes it 3.
    w.timer("Tick").onTimer = [&w] { w.field("Score") += 1; };
    // Down and Up are separate fields so that a keydown line can be shown to leave Up empty.
    w.control("Keys").onKeyDown = [&w](int code) { w.field("Down") = code; };
    w.control("Keys").onKeyUp = [&w](int code) { w.field("Up") = code; };
  }
};

// The cases depend on these numbers. Beep covers 500 to 700 both ways, so a click at 550 550 beeps
// and one at 50 50, which falls on Label1, does not. The maxLength of 5 cuts "Bartholomew" to
// "Barth", and Cell stops at index 1, so Cell(2) is unknown. Keys lies wholly left of the form's
// edge, yet gets the keys because keyReceiver names it.
const char* kLayout = R"({
  "form": {"name": "Form1", "caption": "Probe", "width": 3000, "height": 3000, "keyReceiver": "Keys"},
  "menus": [{"name": "File", "caption": "File", "items": [{"name": "Go", "caption": "Go"}]}],
  "timers": [{"name": "Tick", "interval": 100, "enabled": true}],
  "controls": [
    {"name": "Label1", "kind": "Label", "left": 10, "top": 20, "width": 100, "height": 50, "caption": "Hello"},
    {"name": "Box", "kind": "TextBox", "left": 0, "top": 100, "width": 100, "height": 50, "text": "abc",
     "maxLength": 5},
    {"name": "Roll", "kind": "CommandButton", "left": 0, "top": 200, "width": 100, "height": 50},
    {"name": "Beep", "kind": "CommandButton", "left": 500, "top": 500, "width": 200, "height": 200},
    {"name": "Cell", "kind": "Image", "index": 0, "left": 1000, "top": 0, "width": 100, "height": 100},
    {"name": "Cell", "kind": "Image", "index": 1, "left": 1100, "top": 0, "width": 100, "height": 100},
    {"name": "Keys", "kind": "PictureBox", "left": -500, "top": 0, "width": 100, "height": 100}
  ]})";

// The first name is the one a scenario's game line must give. The tests pass the runner this
// object's address, which stays valid for the whole run.
const forms::GameDefinition kProbe = forms::defineGame<Probe>("Probe", kLayout, "probe");

struct Case {
  const char* scenario;
  bool passes;
  const char* failure;  // what the runner prints, or "" for a pass
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case. A
// failing case then shows its scenario text instead of the struct's bytes.
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.scenario;
}

const Case kCases[] = {
    // Every kind of check, right.
    {"game Probe\n# a comment\n\nexpect Form.Caption \"Probe\"\nexpect Label1.Caption \"Hello\"\n"
     "expect Label1.Visible true\nexpect Label1.Left 10\nexpect Box.Text \"abc\"\n"
     "expect Go.Checked false\nexpect Tick.Interval 100\nexpect Tick.Enabled true\n"
     "expect state Score 0\nexpect state Name \"Ann\"\nexpect state Never empty\nexpect ended "
     "false",
     true, ""},
    // A wrong value of each kind.
    {"game Probe\nexpect Label1.Left 11", false, "probe:2: expected 11, found 10\n"},
    {"game Probe\nexpect Label1.Visible false", false, "probe:2: expected false, found true\n"},
    {"game Probe\nexpect Label1.Caption \"Bye\"", false,
     "probe:2: expected \"Bye\", found \"Hello\"\n"},
    {"game Probe\nexpect Label1.Caption 0", false, "probe:2: expected 0, found \"Hello\"\n"},
    {"game Probe\nexpect Tick.Enabled 0", false, "probe:2: expected 0, found true\n"},
    {"game Probe\nexpect state Score 1", false, "probe:2: expected 1, found 0\n"},
    {"game Probe\nexpect state Name empty", false, "probe:2: expected empty, found \"Ann\"\n"},
    {"game Probe\nexpect state Never 0", false, "probe:2: expected 0, found empty\n"},
    {"game Probe\nexpect ended true", false, "probe:2: expected true, found false\n"},
    // Unknown names.
    {"game Probe\nexpect Nobody.Visible true", false, "probe:2: unknown control Nobody\n"},
    {"game Probe\nexpect Label1.Text \"x\"", false, "probe:2: unknown property Label1.Text\n"},
    {"game Probe\nexpect Go.Left 0", false, "probe:2: unknown property Go.Left\n"},
    {"game Probe\nexpect state Nothing 0", false, "probe:2: unknown field Nothing\n"},
    {"game Probe\nclick Nobody", false, "probe:2: unknown control or menu item Nobody\n"},
    {"game Probe\nexpect Cell(1).Visible true\nexpect Cell(2).Visible true", false,
     "probe:3: unknown control Cell(2)\n"},
    // Malformed lines.
    {"game Probe\nexpect Label1.Caption \"open", false, "probe:2: unterminated text\n"},
    {"game Probe\nadvance soon", false, "probe:2: not a whole number: soon\n"},
    {"game Probe\nadvance -5", false, "probe:2: advance needs a time of 0 or more\n"},
    {"game Probe\nfrobnicate", false, "probe:2: unknown command frobnicate\n"},
    {"game Probe\nclick", false, "probe:2: click: wrong number of words\n"},
    {"game Probe\nexpect Cell(x).Visible true", false, "probe:2: malformed index in Cell(x)\n"},
    {"game Probe\nexpect Label1.Left ten", false, "probe:2: not a value: ten\n"},
    {"game Probe\ntype Label1 \"x\"", false, "probe:2: Label1 is not a text box\n"},
    {"game Probe\ntype Box x", false, "probe:2: type needs a quoted text\n"},
    {"game Probe\nset Score true", false, "probe:2: game-state flags are 0 or 1\n"},
    // The first line builds the window, and only the first.
    {"expect ended false", false, "probe:1: the first line must be: game PROGRAM\n"},
    {"game Nowhere", false, "probe:1: unknown program Nowhere\n"},
    {"# nothing\n", false, "probe: no game line\n"},
    {"game Probe\ngame Probe", false, "probe:2: game may stand only on the first line\n"},
    // The first failure stops the file.
    {"game Probe\nexpect Label1.Left 11\nexpect Label1.Left 12", false,
     "probe:2: expected 11, found 10\n"},
    // Scripted draws: used in order, out of range fails, pending ones counted.
    {"game Probe\ndraws 2 3\nclick Roll\nexpect state Rolled 2\nexpect pending-draws 1", true, ""},
    {"game Probe\ndraws 2 3\nclick Roll\nexpect pending-draws 2", false,
     "probe:4: expected 2, found 1\n"},
    {"game Probe\ndraws 7\nclick Roll", false, "probe:3: scripted draw 7 is outside 1..6\n"},
    // Beeps since the last check.
    {"game Probe\nclick Beep\nclick Beep\nexpect beeps 2\nclick Beep\nexpect beeps 1", true, ""},
    {"game Probe\nclick Beep\nexpect beeps 1\nclick Beep\nexpect beeps 2", false,
     "probe:5: expected 2, found 1\n"},
    {"game Probe\nclickat 550 550\nclickat 50 50\nexpect beeps 1", true, ""},
    // Repeat, time, keys, typing, menus and set.
    {"game Probe\nrepeat 3 click Beep\nexpect beeps 3", true, ""},
    {"game Probe\nrepeat 3 click Beep\nexpect beeps 2", false, "probe:3: expected 2, found 3\n"},
    {"game Probe\nrepeat 2 game Probe", false, "probe:2: repeat cannot build a window\n"},
    {"game Probe\nadvance 250\nexpect state Score 2\nadvance 50\nexpect state Score 3", true, ""},
    {"game Probe\nadvance 99\nexpect state Score 1", false, "probe:3: expected 1, found 0\n"},
    {"game Probe\nkeydown 37\nexpect state Down 37\nexpect state Up empty\nkeyup 38\n"
     "expect state Up 38\nkey 40\nexpect state Down 40",
     true, ""},
    {"game Probe\ntype Box \"Bartholomew\"\nexpect Box.Text \"Barth\"", true, ""},
    {"game Probe\nclick Go\nexpect state Went 1", true, ""},
    {"game Probe\nset Score 5\nset Name empty\nexpect state Score 5\nexpect state Name empty", true,
     ""},
};

// Needs no set-up of its own, since every case starts from a new stream and its own runScenario
// call.
class Runner : public ::testing::TestWithParam<Case> {};

TEST_P(Runner, PassesOrReportsTheLineAndWhatWasWrong) {
  const Case& c = GetParam();
  std::istringstream in(c.scenario);
  std::ostringstream failures;
  const scenario::Outcome outcome = scenario::runScenario(in, "probe", {&kProbe}, failures);
  EXPECT_EQ(outcome.passed, c.passes);
  // Compares the whole output, so a second report after the first failure, or any text printed by
  // a passing scenario, fails the case too.
  EXPECT_EQ(failures.str(), c.failure);
}

// Makes one test per row, numbered by position from 0, so a row inserted in the middle renumbers
// those after it.
INSTANTIATE_TEST_SUITE_P(Scenarios, Runner, ::testing::ValuesIn(kCases));

TEST(RunnerFiles, AFileThatCannotBeReadFails) {
  std::ostringstream failures;
  EXPECT_FALSE(scenario::runFile("/nonexistent/x.scenario", {&kProbe}, failures).passed);
  // The report has no line number, because no line was reached, and it gives the path as it was
  // passed in.
  EXPECT_EQ(failures.str(), "/nonexistent/x.scenario: cannot be read\n");
}

}  // namespace
