/*
 * Checks the window's list of changed controls: what enters it, in which order, and that taking it
 * empties it.
 */
#include <gtest/gtest.h>

#include "forms/layout.h"

namespace {

std::vector<std::string> takeChangedNames(forms::Window& w) {
  std::vector<forms::Control*> changed;
  w.takeChangedControls(changed);
  std::vector<std::string> names;
  for (forms::Control* c : changed)
    if (c->takeChange()) names.push_back(c->name());
  return names;
}

TEST(Changes, TheWindowListsEachChangedControlOnceUntilTaken) {
  auto w = forms::buildWindow(R"({"controls": [
    {"name": "Label1", "kind": "Label"}, {"name": "Label2", "kind": "Label"},
    {"name": "Label3", "kind": "Label"}]})");
  // Drops whatever building the window listed, so only the writes below count.
  takeChangedNames(*w);
  w->control("Label3").setCaption("a");
  w->control("Label1").setLeft(15);
  w->control("Label3").setCaption("b");
  w->control("Label2").setCaption("");  // as it was
  // Label3 stands where its first change put it.
  EXPECT_EQ(takeChangedNames(*w), (std::vector<std::string>{"Label3", "Label1"}));
  EXPECT_TRUE(takeChangedNames(*w).empty());
  w->markAllChanged();
  EXPECT_EQ(takeChangedNames(*w), (std::vector<std::string>{"Label1", "Label2", "Label3"}));
}

}  // namespace
