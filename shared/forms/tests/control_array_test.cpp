/*
 * Checks that a control array finds its elements by their stored index, walks them in index order
 * and refuses an index the layout lacks.
 */
#include <gtest/gtest.h>

#include "forms/control_array.h"
#include "forms/layout.h"

namespace {

// An array stored out of order and with a gap, as layouts keep them.
const char* kLayout = R"({"controls": [
  {"name": "Light", "index": 2, "kind": "Shape"},
  {"name": "Other", "kind": "Label"},
  {"name": "Light", "index": 0, "kind": "Shape"},
  {"name": "Light", "index": 3, "kind": "Shape"}]})";

TEST(ControlArrays, ReachEachElementByItsIndex) {
  auto w = forms::buildWindow(kLayout);
  const forms::ControlArray lights(*w, "Light", {2, 0, 3});
  // Comparing addresses shows that the array reaches the window's own controls and not copies.
  for (int index : {0, 2, 3}) EXPECT_EQ(&lights[index], &w->control("Light", index));
  EXPECT_EQ(lights.size(), 3u);
}

TEST(ControlArrays, VisitTheElementsInIndexOrder) {
  auto w = forms::buildWindow(kLayout);
  const forms::ControlArray lights(*w, "Light", {2, 0, 3});
  std::vector<int> visited;
  for (forms::Control& light : lights) visited.push_back(*light.index());
  // Neither the layout's order nor that of the list given, both 2, 0, 3, decides the walk.
  EXPECT_EQ(visited, (std::vector<int>{0, 2, 3}));
}

TEST(ControlArrays, AnIndexTheLayoutLacksNamesTheElement) {
  auto w = forms::buildWindow(kLayout);
  const forms::ControlArray lights(*w, "Light", {2, 0, 3});
  // One index below the range, one in the gap, one past the end.
  for (int index : {-1, 1, 4}) {
    try {
      lights[index];
      ADD_FAILURE() << index;
    } catch (const forms::LayoutError& e) {
      EXPECT_EQ(e.what(), "the layout has no control Light(" + std::to_string(index) + ")");
    }
  }
  // Here the constructor itself throws, before any element is asked for.
  EXPECT_THROW(forms::ControlArray(*w, "Light", {1}), forms::LayoutError);
}

}  // namespace
