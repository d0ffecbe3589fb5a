/*
 * Checks how a caption yields its access key and which button of a window answers to that key. The
 * caption table needs no window; the other tests share a layout whose buttons are hidden, disabled
 * or covered in different ways.
 */
#include "forms/access_keys.h"

#include <gtest/gtest.h>

#include "forms/layout.h"

namespace {

TEST(AccessKeys, TheLetterAfterASingleAmpersandIsTheKey) {
  // A doubled ampersand marks no key, so "Fish && &Chips" gives 'C'. Keys come back in upper case,
  // and 0 stands for none, as with an ampersand at the end or before a hyphen.
  const std::vector<std::pair<std::string, int>> table{
      {"&Done", 'D'}, {"Pause to &rest", 'R'}, {"E&xit", 'X'},   {"&1st", '1'}, {"No key", 0},
      {"&&Save", 0},  {"Fish && &Chips", 'C'}, {"trailing&", 0}, {"&-", 0}};
  for (const auto& [caption, key] : table) EXPECT_EQ(forms::accessKey(caption), key) << caption;
}

// Two panels with a "&Done" each, the first listed on top; buttons that take no click.
struct AccessKeyButtons : ::testing::Test {
  std::unique_ptr<forms::Window> w = forms::buildWindow(R"({
    "form": {"name": "F", "width": 3000, "height": 3000},
    "controls": [
      {"name": "Help", "kind": "Frame", "left": 0, "top": 0, "width": 3000, "height": 3000,
       "children": [{"name": "HelpDone", "kind": "CommandButton", "caption": "&Done"}]},
      {"name": "Create", "kind": "Frame", "left": 0, "top": 0, "width": 3000, "height": 3000,
       "children": [{"name": "CreateDone", "kind": "CommandButton", "caption": "&Done"}]},
      {"name": "Gone", "kind": "CommandButton", "caption": "&Go", "visible": false},
      {"name": "Off", "kind": "CommandButton", "caption": "&Kick", "enabled": false},
      {"name": "Locked", "kind": "Frame", "enabled": false,
       "children": [{"name": "Lock", "kind": "CommandButton", "caption": "&Lock"}]},
      {"name": "Hidden", "kind": "PictureBox", "visible": false,
       "children": [{"name": "Hide", "kind": "CommandButton", "caption": "&Hide"}]},
      {"name": "Label1", "kind": "Label", "caption": "&Label"}]})");
};

TEST_F(AccessKeyButtons, OfTwoButtonsWithOneLetterTheOneOnTopTakesIt) {
  EXPECT_EQ(forms::accessKeyButton(*w, 'D'), &w->control("HelpDone"));
  // Hiding the frame takes HelpDone out of sight with it, so the letter passes to the button in
  // the frame below.
  w->control("Help").setVisible(false);
  EXPECT_EQ(forms::accessKeyButton(*w, 'D'), &w->control("CreateDone"));
}

TEST_F(AccessKeyButtons, HiddenOrDisabledButtonsAndContainersAndOtherKindsTakeNone) {
  // G is hidden itself, K disabled itself; L and H fail through their containers, and L is also a
  // label's letter. No caption has X, and 0 must not match captions without a key.
  for (int key : std::vector<int>{'G', 'K', 'L', 'H', 'X', 0})
    EXPECT_EQ(forms::accessKeyButton(*w, key), nullptr);
}

}  // namespace
