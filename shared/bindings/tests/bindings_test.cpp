/*
 * Checks the binding generator from both ends: the members found in a small layout or state
 * declaration, and the C++ text printed from a given list of members. Member lists are flattened
 * to one string each, so an expected list reads like the declarations it stands for and a mismatch
 * shows up as text. Refused declarations are tested by their exact messages, since those are what
 * tell a user which field to mend.
 */
#include <gtest/gtest.h>

#include "bindings/bindings.h"
#include "bindings/fields.h"
#include "forms/layout.h"

namespace {

// Joins all three parts of a member, so one comparison covers type, name, binding and order
// together.
std::vector<std::string> rows(const std::vector<bindings::Member>& members) {
  std::vector<std::string> rows;
  for (const auto& m : members) rows.push_back(m.type + " " + m.name + " = " + m.binding);
  return rows;
}

// The layout is arranged to catch ordering mistakes. Light appears with index 2 before Board and
// with index 0 after it, so it must give one member, in first place, with the indices as "2, 0".
// Score is nested in Board and Loud in Sound, which shows that children are reached and come
// directly after their parent.
TEST(LayoutBindings, NameEveryPartOfTheLayoutOnce) {
  auto w = forms::buildWindow(R"({
    "menus": [{"name": "File", "caption": "File", "items": [
      {"name": "Sound", "caption": "Sound", "items": [{"name": "Loud", "caption": "Loud"}]},
      {"name": "Exit", "caption": "Exit"}]}],
    "timers": [{"name": "Timer1", "interval": 100}],
    "controls": [
      {"name": "Light", "index": 2, "kind": "Shape"},
      {"name": "Board", "kind": "PictureBox", "children": [{"name": "Score", "kind": "Label"}]},
      {"name": "Light", "index": 0, "kind": "Shape"}]})");
  EXPECT_EQ(rows(bindings::members(*w)), (std::vector<std::string>{
                                             "forms::ControlArray Light = w, \"Light\", {2, 0}",
                                             "forms::Control& Board = w.control(\"Board\")",
                                             "forms::Control& Score = w.control(\"Score\")",
                                             "forms::MenuItem& File = w.menu(\"File\")",
                                             "forms::MenuItem& Sound = w.menu(\"Sound\")",
                                             "forms::MenuItem& Loud = w.menu(\"Loud\")",
                                             "forms::MenuItem& Exit = w.menu(\"Exit\")",
                                             "forms::Timer& Timer1 = w.timer(\"Timer1\")",
                                         }));
}

// Uses one member of each type, in a fixed order, and looks for that order in both texts. The
// searches are for fragments, so the surrounding boilerplate can change without breaking the test,
// but spacing and line breaks inside a fragment count.
TEST(LayoutBindings, DeclareAndBindTheMembersInOneOrder) {
  const std::vector<bindings::Member> members{
      {"forms::Control&", "Label1", "w.control(\"Label1\")"},
      {"forms::Timer&", "Timer1", "w.timer(\"Timer1\")"},
      {"forms::Value&", "Points", "w.field(\"Points\")"},
      {"forms::ValueArray<7>", "LaneDraw", "w, \"LaneDraw\""}};
  const std::string header = bindings::header("beet", members);
  EXPECT_NE(header.find("namespace beet {"), std::string::npos);
  EXPECT_NE(header.find("#include \"forms/value_array.h\""), std::string::npos);
  EXPECT_NE(header.find("  forms::Control& Label1;\n  forms::Timer& Timer1;\n"
                        "  forms::Value& Points;\n  forms::ValueArray<7> LaneDraw;\n"),
            std::string::npos);
  const std::string source = bindings::source("beet", "beet/layout_bindings.h", members);
  EXPECT_NE(source.find("#include \"beet/layout_bindings.h\""), std::string::npos);
  EXPECT_NE(source.find("LayoutBindings::LayoutBindings(forms::Window& w)\n"
                        "    : Label1(w.control(\"Label1\")),\n"
                        "      Timer1(w.timer(\"Timer1\")),\n"
                        "      Points(w.field(\"Points\")),\n"
                        "      LaneDraw(w, \"LaneDraw\") {}"),
            std::string::npos);
  // An empty list must still give a constructor that compiles, with no colon and no parameter
  // name.
  EXPECT_NE(bindings::source("beet", "beet/layout_bindings.h", {})
                .find("LayoutBindings::LayoutBindings(forms::Window&) {}"),
            std::string::npos);
}

// The comment inside the JSON is part of the test, as the parser has to be told to accept it.
// Level_2 shows that digits and underscores are allowed after the first character, and the
// expected rows keep the declared order.
TEST(StateBindings, DeclareEachFieldAndArrayAsATypedMemberBoundByName) {
  const auto members = bindings::fieldMembers(R"({"fields": [
    // a field, then an array of seven
    "Points", {"name": "LaneDraw", "size": 7}, "Level_2"]})",
                                              {});
  EXPECT_EQ(rows(members), (std::vector<std::string>{
                               "forms::Value& Points = w.field(\"Points\")",
                               "forms::ValueArray<7> LaneDraw = w, \"LaneDraw\"",
                               "forms::Value& Level_2 = w.field(\"Level_2\")",
                           }));
}

TEST(StateBindings, RefuseAMalformedOrRepeatedDeclarationNamingTheField) {
  // One layout part is enough to provoke the clash with Timer1; the other cases do not depend on
  // it.
  const std::vector<bindings::Member> layout{{"forms::Timer&", "Timer1", "w.timer(\"Timer1\")"}};
  const struct {
    const char* declaration;
    // A std::string and not a char pointer, so that the comparison with what() is by content and
    // not by address.
    std::string error;
  } cases[] = {
      {R"({"fields": ["Points", "Level", "Points"]})", "field Points is declared twice"},
      {R"({"fields": [{"name": "Lane", "size": 2}, "Lane1"]})", "field Lane1 is declared twice"},
      {R"({"fields": ["Lane1", {"name": "Lane", "size": 2}]})",
       "field Lane1 (of the array Lane) is declared twice"},
      {R"({"fields": ["Lane", {"name": "Lane", "size": 2}]})", "field Lane is declared twice"},
      {R"({"fields": ["Timer1"]})", "field Timer1: the layout already has a part of that name"},
      {R"({"fields": ["3Lives"]})", "field 3Lives: not a name (letters, digits and _)"},
      {R"({"fields": ["Lives left"]})", "field Lives left: not a name (letters, digits and _)"},
      {R"({"fields": [{"name": "Lane", "sise": 7}]})", "field Lane: unknown property sise"},
      {R"({"fields": [{"name": "Lane", "size": 0}]})",
       "field Lane: size is not a whole number from 1"},
      {R"({"fields": [{"name": "Lane"}]})", "field Lane: size is not a whole number from 1"},
      {R"({"fields": [{"size": 7}]})", "fields: an array without a name: {\"size\":7}"},
      {R"({"fields": [7]})", "fields: 7 is neither a name nor an array {\"name\", \"size\"}"},
      {R"({"feilds": []})", "unknown section feilds"},
      {R"({})", "fields: not a list"},
      {R"(["Points"])", "not an object {\"fields\": [...]}"},
  };
  for (const auto& c : cases) {
    try {
      bindings::fieldMembers(c.declaration, layout);
      // Reached only when the call returns normally, which means a bad declaration was accepted.
      // The declaration is printed because all cases share these lines.
      ADD_FAILURE() << c.declaration;
    } catch (const bindings::DeclarationError& e) {
      EXPECT_EQ(e.what(), c.error) << c.declaration;
    }
  }
  // Kept out of the table because the message includes the JSON parser's own wording. Only the
  // type is checked, which shows that a parse error is converted to a DeclarationError and that
  // allowing comments does not also allow a trailing comma.
  EXPECT_THROW(bindings::fieldMembers(R"({"fields": ["Points",]})", layout),
               bindings::DeclarationError);
}

}  // namespace
