/*
 * Checks what buildWindow() makes of a layout: a faulty one is refused with a message naming the
 * control, and a good one gives a window whose controls and timers hold the stored values.
 */
#include <gtest/gtest.h>

#include "forms/layout.h"

namespace {

// Gives the message of the refusal, or an empty text if the layout was accepted, which then fails
// the comparison in the test.
std::string errorOf(const char* layout) {
  try {
    forms::buildWindow(layout);
  } catch (const forms::LayoutError& e) {
    return e.what();
  }
  return "";
}

TEST(Layouts, UnknownKindNamesTheControl) {
  EXPECT_EQ(errorOf(R"({"controls": [{"name": "Gizmo1", "kind": "Slider"}]})"),
            "Gizmo1: unknown kind 'Slider'");
}

TEST(Layouts, UnknownPropertyNamesTheControl) {
  // The kind is known here; it is the property that a Label does not have.
  EXPECT_EQ(errorOf(R"({"controls": [{"name": "Label7", "kind": "Label", "picture": "x.svg"}]})"),
            "Label7: unknown property picture of a Label");
}

TEST(Layouts, WrongTypeNamesTheControlAndProperty) {
  // Only the part naming the control and property is compared, so the rest of the message may
  // vary.
  EXPECT_NE(errorOf(R"({"controls": [{"name": "Label7", "kind": "Label", "left": "far"}]})")
                .find("Label7: property left"),
            std::string::npos);
}

TEST(Layouts, DuplicateNamesAreRefused) {
  // The kinds differ, yet the name alone clashes, as neither control has an index.
  EXPECT_EQ(
      errorOf(R"({"controls": [{"name": "A", "kind": "Label"}, {"name": "A", "kind": "Image"}]})"),
      "A: the name is used twice");
}

TEST(Layouts, BindingAMissingNameNamesIt) {
  auto w = forms::buildWindow(R"({"controls": [{"name": "A", "kind": "Label"}]})");
  EXPECT_THROW(w->control("B"), forms::LayoutError);
  EXPECT_THROW(w->timer("Timer1"), forms::LayoutError);
  try {
    // With an index, the message must show it in brackets after the name.
    w->control("Good1", 23);
    ADD_FAILURE() << "binding Good1(23) threw nothing";
  } catch (const forms::LayoutError& e) {
    EXPECT_STREQ(e.what(), "the layout has no control Good1(23)");
  }
}

TEST(Layouts, StoredValuesArriveAsWritten) {
  auto w = forms::buildWindow(R"({
    "form": {"name": "Form1", "caption": "Game", "width": 5925, "height": 4140},
    "controls": [{"name": "Frame1", "kind": "Frame", "left": 10, "top": 20, "width": 30, "height": 40,
                  "caption": "Watch", "visible": false, "foreColor": "&H000000FF&",
                  "children": [{"name": "Hours", "kind": "Label", "caption": "08"}]}],
    "timers": [{"name": "Timer1", "interval": 250, "enabled": true}]})");
  const auto& frame = w->control("Frame1");
  EXPECT_EQ(w->caption(), "Game");
  EXPECT_EQ(frame.left(), 10);
  EXPECT_EQ(frame.height(), 40);
  EXPECT_FALSE(frame.visible());
  // The colour is stored as hexadecimal text, and &H000000FF& must arrive as the number 255.
  EXPECT_EQ(*frame.appearance().foreColor, 0xFFu);
  // A nested control is found by name from the window and knows the frame that holds it.
  EXPECT_EQ(w->control("Hours").container(), &frame);
  EXPECT_EQ(w->timer("Timer1").interval(), 250);
  EXPECT_TRUE(w->timer("Timer1").enabled());
}

}  // namespace
