#include <gtest/gtest.h>

#include "bindings/bindings.h"
#include "forms/layout.h"

namespace {

std::vector<std::string> rows(const std::vector<bindings::Member>& members) {
  std::vector<std::string> rows;
  for (const auto& m : members) rows.push_back(m.type + " " + m.name + " = " + m.binding);
  return rows;
}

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

TEST(LayoutBindings, DeclareAndBindTheMembersInOneOrder) {
  const std::vector<bindings::Member> members{
      {"forms::Control&", "Label1", "w.control(\"Label1\")"},
      {"forms::Timer&", "Timer1", "w.timer(\"Timer1\")"}};
  const std::string header = bindings::header("beet", members);
  EXPECT_NE(header.find("namespace beet {"), std::string::npos);
  EXPECT_NE(header.find("  forms::Control& Label1;\n  forms::Timer& Timer1;\n"), std::string::npos);
  const std::string source = bindings::source("beet", "beet/layout_bindings.h", members);
  EXPECT_NE(source.find("#include \"beet/layout_bindings.h\""), std::string::npos);
  EXPECT_NE(source.find("LayoutBindings::LayoutBindings(forms::Window& w)\n"
                        "    : Label1(w.control(\"Label1\")),\n"
                        "      Timer1(w.timer(\"Timer1\")) {}"),
            std::string::npos);
  EXPECT_NE(bindings::source("beet", "beet/layout_bindings.h", {})
                .find("LayoutBindings::LayoutBindings(forms::Window&) {}"),
            std::string::npos);
}

}  // namespace
