/*
 * Checks where clicks, keys and typed text end up in a window. Handlers append to a log, so each
 * expected list shows both who was reached and in which order. Points are in form coordinates,
 * while a child's place counts from its container. Later tests cover windows with several key
 * receivers, where the choice depends on what came into sight last.
 */
#include <gtest/gtest.h>

#include "forms/layout.h"

namespace {

// Overlapping controls: a windowed frame over windowless labels, a container with children.
const char* kLayout = R"({
  "form": {"name": "Form1", "width": 3000, "height": 3000, "keyReceiver": "Keys"},
  "menus": [{"name": "File", "caption": "&File", "items": [{"name": "Go", "caption": "Go"}]},
            {"name": "Help", "caption": "Help", "visible": false,
             "items": [{"name": "About", "caption": "About"}]}],
  "controls": [
    {"name": "Top", "kind": "Label", "left": 0, "top": 0, "width": 600, "height": 600},
    {"name": "Under", "kind": "Label", "left": 0, "top": 0, "width": 900, "height": 900},
    {"name": "Box", "kind": "PictureBox", "left": 300, "top": 300, "width": 900, "height": 900, "border": false,
     "children": [
       {"name": "Inner", "kind": "Image", "left": 0, "top": 0, "width": 300, "height": 300},
       {"name": "Silent", "kind": "Image", "left": 450, "top": 450, "width": 300, "height": 300},
       {"name": "Square", "kind": "Shape", "left": 0, "top": 600, "width": 300, "height": 300}]},
    {"name": "Cell", "kind": "Image", "index": 3, "left": 2000, "top": 0, "width": 300, "height": 300},
    {"name": "Cell", "kind": "Image", "index": 7, "left": 2400, "top": 0, "width": 300, "height": 300},
    {"name": "Ok", "kind": "CommandButton", "left": 2000, "top": 2000, "width": 600, "height": 400, "default": true},
    {"name": "Keys", "kind": "PictureBox", "left": -2000, "top": 0, "width": 100, "height": 100}
  ]})";

// Gives handlers to the controls that should be heard. Silent and Square get none, so a click on
// them shows whether it is swallowed or passed on.
struct Routing : ::testing::Test {
  std::unique_ptr<forms::Window> w = forms::buildWindow(kLayout);
  std::vector<std::string> clicks;
  std::vector<int> keys;
  void SetUp() override {
    for (const char* name : {"Top", "Under", "Box", "Inner", "Ok"})
      w->control(name).onClick = [this, name] { clicks.push_back(name); };
    w->control("Cell", 3).onClick = [this] { clicks.push_back("Cell(3)"); };
    w->control("Cell", 7).onClick = [this] { clicks.push_back("Cell(7)"); };
    w->onClick = [this] { clicks.push_back("Form"); };
    w->menu("Go").onClick = [this] { clicks.push_back("Go"); };
    w->menu("About").onClick = [this] { clicks.push_back("About"); };
    w->control("Keys").onKeyDown = [this](int code) { keys.push_back(code); };
    // The window logs codes negated, so a key that reached it instead of Keys would show as -37
    // rather than 37.
    w->onKeyDown = [this](int code) { keys.push_back(-code); };
  }
};

TEST_F(Routing, WindowedKindsStackAboveWindowlessOnes) {
  // The point lies in Top, Under and Box. Box is listed last but is a windowed kind, so it wins,
  // and its child Inner, covering 300 to 600 on the form, takes the click.
  w->clickAt(400, 400);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Inner"}));
}

TEST_F(Routing, EarlierListedWindowlessControlIsOnTop) {
  w->clickAt(100, 100);
  // At 700 the point is past Top's right edge at 600 but still within Under, and above Box, which
  // starts at 300 down.
  w->clickAt(700, 100);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Top", "Under"}));
}

TEST_F(Routing, HiddenControlLetsTheClickThrough) {
  w->control("Top").setVisible(false);
  w->clickAt(100, 100);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Under"}));
}

TEST_F(Routing, WhereNoChildShowsTheContainerTakesIt) {
  // Inside Box this is 800, 800, beyond Silent, which ends at 750, and right of Square, so Box
  // itself takes it. The second point meets no control and falls to the form.
  w->clickAt(1100, 1100);
  w->clickAt(2900, 2900);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Box", "Form"}));
}

TEST_F(Routing, ShapesTakeNoClick) {
  // Inside Box this is 100, 700, which lies on Square; a Shape is passed over and its container
  // gets the click.
  w->clickAt(400, 1000);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Box"}));
}

TEST_F(Routing, ControlWithoutHandlerSwallowsTheClick) {
  // Inside Box this is 500, 500, on Silent. Box has a handler, but the click must not climb to it.
  w->clickAt(800, 800);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(Routing, DisabledContainerTakesNothingForItsChildren) {
  w->control("Box").setEnabled(false);
  // Top and Under also lie at this point, yet they get nothing: a disabled container still covers
  // what is below it.
  w->clickAt(400, 400);
  // A click aimed straight at the child is refused too, so the container's state counts on both
  // ways in.
  w->click(w->control("Inner"));
  EXPECT_TRUE(clicks.empty());
}

TEST_F(Routing, HiddenContainerHidesChildrenThatKeepTheirFlag) {
  w->control("Box").setVisible(false);
  // visible() gives the control's own flag, which hiding the container leaves alone; whether it
  // can be clicked depends on both.
  EXPECT_TRUE(w->control("Inner").visible());
  w->click(w->control("Inner"));
  // With Box gone the point reaches Under, which extends to 900, while Top ends at 600.
  w->clickAt(700, 700);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Under"}));
}

TEST_F(Routing, ControlArraysKeepTheirStoredIndexes) {
  w->clickAt(2100, 100);
  w->clickAt(2500, 100);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Cell(3)", "Cell(7)"}));
  // findControl() answers a missing index with null, where control() throws.
  EXPECT_EQ(w->findControl("Cell", 4), nullptr);
}

TEST_F(Routing, UnseenImageWithoutPictureStillTakesClicks) {
  w->click(w->control("Inner"));
  EXPECT_EQ(clicks, (std::vector<std::string>{"Inner"}));
}

TEST_F(Routing, MenusOfAHiddenOrDisabledMenuTakeNoClick) {
  // About is itself visible and enabled; its hidden parent menu is what stops the click.
  w->click(w->menu("About"));
  w->menu("File").setEnabled(false);
  w->click(w->menu("Go"));
  EXPECT_TRUE(clicks.empty());
  // Disabling the parent must not write the item's own flag, so enabling the parent again is
  // enough to bring Go back.
  EXPECT_TRUE(w->menu("Go").enabled());
  w->menu("File").setEnabled(true);
  w->click(w->menu("Go"));
  EXPECT_EQ(clicks, (std::vector<std::string>{"Go"}));
}

TEST_F(Routing, NoMenuBarWhileEveryTopMenuIsHidden) {
  EXPECT_EQ(w->clientHeight(), 3000);
  w->menu("File").setVisible(false);
  EXPECT_FALSE(w->menuBarShown());
  // The layout's height of 3000 is the client area with the menu bar shown. Without the bar the
  // client area gains the bar's height.
  EXPECT_EQ(w->clientHeight(), 3000 + forms::kMenuBarTwips);
  // File is still hidden, so one visible top menu is enough to bring the bar back.
  w->menu("Help").setVisible(true);
  EXPECT_EQ(w->clientHeight(), 3000);
}

TEST_F(Routing, KeysGoToTheKeyReceiverAndEnterToTheDefaultButton) {
  w->keyDown(37);
  // Code 13 is Enter: it clicks the default button and is not also sent to Keys.
  w->keyDown(13);
  EXPECT_EQ(keys, (std::vector<int>{37}));
  EXPECT_EQ(clicks, (std::vector<std::string>{"Ok"}));
  w->control("Ok").setVisible(false);
  // With the default button out of sight, Enter is a key like the others and goes to the receiver.
  w->keyDown(13);
  EXPECT_EQ(keys, (std::vector<int>{37, 13}));
}

TEST_F(Routing, LockedKeyReceiverDropsPressesAndTakesThemAgainWhenUnlocked) {
  w->control("Keys").setEnabled(false);
  // The press is lost: it is neither kept for later nor handed to the window, which would have
  // logged -39.
  w->keyDown(39);
  w->control("Keys").setEnabled(true);
  w->keyDown(40);
  EXPECT_EQ(keys, (std::vector<int>{40}));
}

TEST_F(Routing, NothingRunsAfterTheEnd) {
  // From here on both clicks and keys are ignored, though the controls and their handlers still
  // exist.
  w->end();
  w->clickAt(100, 100);
  w->keyDown(37);
  EXPECT_TRUE(clicks.empty());
  EXPECT_TRUE(keys.empty());
}

TEST(KeysWithoutReceiver, GoToTheWindow) {
  // This layout names no keyReceiver, so the window's own handlers get both the press and the
  // release.
  auto w = forms::buildWindow(R"({"form": {"name": "Form1", "width": 100, "height": 100}})");
  std::vector<int> keys;
  w->onKeyDown = [&](int code) { keys.push_back(code); };
  w->onKeyUp = [&](int code) { keys.push_back(-code); };
  w->keyDown(38);
  w->keyUp(38);
  EXPECT_EQ(keys, (std::vector<int>{38, -38}));
}

TEST(TextBoxes, TypingIsCutToTheMaximumAndRefusedWhenDisabled) {
  auto w = forms::buildWindow(R"({"form": {"name": "F", "width": 100, "height": 100},
    "controls": [{"name": "Name", "kind": "TextBox", "maxLength": 5, "width": 50, "height": 20},
                 {"name": "Show", "kind": "TextBox", "enabled": false, "text": "12", "width": 50, "height": 20}]})");
  w->type(w->control("Name"), "Bartholomew");
  w->type(w->control("Show"), "99");
  EXPECT_EQ(w->control("Name").text(), "Barth");
  EXPECT_EQ(w->control("Show").text(), "12");
  // Typing replaces the earlier text. The limit counts characters and not bytes: "Zoë M" is five
  // characters but six bytes in UTF-8.
  w->type(w->control("Name"), "Zoë Müller");
  EXPECT_EQ(w->control("Name").text(), "Zoë M");
}

// Several key receivers: the one shown most recently that still shows takes the keys.
struct SeveralReceivers : ::testing::Test {
  std::unique_ptr<forms::Window> w = forms::buildWindow(R"({
    "form": {"name": "F", "width": 1000, "height": 1000, "keyReceiver": ["A", "B", "C"]},
    "controls": [
      {"name": "A", "kind": "PictureBox", "left": 0, "top": 0, "width": 100, "height": 100, "visible": false},
      {"name": "B", "kind": "PictureBox", "left": 200, "top": 0, "width": 100, "height": 100, "visible": false},
      {"name": "Box", "kind": "PictureBox", "left": 400, "top": 0, "width": 300, "height": 300,
       "children": [{"name": "C", "kind": "PictureBox", "left": 0, "top": 0, "width": 100, "height": 100}]},
      {"name": "Go", "kind": "CommandButton", "left": 0, "top": 500, "width": 100, "height": 100}]})");
  std::vector<std::string> keys;
  // Empty until show() sets it. Calling an empty std::function throws, so Go should be clicked
  // through show() only.
  std::function<void()> onGo;
  void SetUp() override {
    for (const char* name : {"A", "B", "C"}) {
      w->control(name).onKeyDown = [this, name](int code) {
        keys.push_back(name + std::to_string(code));
      };
      // Releases are logged negated, so C37 followed by C-37 is a press and its release.
      w->control(name).onKeyUp = [this, name](int code) {
        keys.push_back(name + std::to_string(-code));
      };
    }
    w->onKeyDown = [this](int) { keys.push_back("Form"); };
    w->control("Go").onClick = [this] { onGo(); };
  }
  // Runs the change inside a click on Go, so all that one call shows or hides belongs to a single
  // event.
  void show(const std::function<void()>& change) {
    onGo = change;
    w->click(w->control("Go"));
  }
};

TEST_F(SeveralReceivers, TheOneShownAtStartTakesTheKeys) {
  // A and B start hidden, which leaves C, seen inside Box.
  w->keyDown(37);
  w->keyUp(37);
  EXPECT_EQ(keys, (std::vector<std::string>{"C37", "C-37"}));
}

TEST_F(SeveralReceivers, TheLastShownTakesTheKeysUntilItHides) {
  show([&] { w->control("B").setVisible(true); });
  show([&] { w->control("A").setVisible(true); });
  w->keyDown(38);
  // The order of showing is remembered: when A hides, the keys return to B, and after B to C,
  // which was there from the start.
  show([&] { w->control("A").setVisible(false); });
  w->keyDown(39);
  show([&] { w->control("B").setVisible(false); });
  w->keyDown(40);
  EXPECT_EQ(keys, (std::vector<std::string>{"A38", "B39", "C40"}));
}

TEST_F(SeveralReceivers, ShownTogetherTheFirstListedTakesTheKeys) {
  // Both come into sight within one click, and A stands before B in keyReceiver.
  show([&] {
    w->control("B").setVisible(true);
    w->control("A").setVisible(true);
  });
  w->keyDown(37);
  EXPECT_EQ(keys, (std::vector<std::string>{"A37"}));
}

TEST_F(SeveralReceivers, AContainerComingIntoSightCountsAsShowingItsReceiver) {
  show([&] { w->control("Box").setVisible(false); });
  show([&] { w->control("A").setVisible(true); });
  // C's own flag was not touched, but it comes back into sight with Box, after A, and so counts as
  // the latest.
  show([&] { w->control("Box").setVisible(true); });
  w->keyDown(37);
  EXPECT_EQ(keys, (std::vector<std::string>{"C37"}));
}

TEST_F(SeveralReceivers, DisabledOrAllHiddenTheKeysGoNowhere) {
  // C is still in sight, so it stays the receiver and the key is dropped; the form's handler would
  // have logged "Form".
  show([&] { w->control("C").setEnabled(false); });
  w->keyDown(37);
  show([&] { w->control("A").setVisible(true); });
  w->keyDown(38);
  // With no receiver in sight the key is dropped as well, because the form names receivers.
  show([&] {
    w->control("A").setVisible(false);
    w->control("Box").setVisible(false);
  });
  w->keyDown(39);
  EXPECT_EQ(keys, (std::vector<std::string>{"A38"}));
}

// Receivers that name keys of their own take those first while they show.
TEST(OwnKeys, AShownReceiverTakesItsOwnKeysAndTheLastShownTheRest) {
  std::unique_ptr<forms::Window> w = forms::buildWindow(R"({
    "form": {"name": "F", "width": 1000, "height": 1000,
             "keyReceiver": [{"name": "Left", "keys": [37]}, {"name": "Right", "keys": [39]}, "Any"]},
    "controls": [
      {"name": "Left", "kind": "PictureBox", "left": 0, "top": 0, "width": 100, "height": 100},
      {"name": "Right", "kind": "PictureBox", "left": 200, "top": 0, "width": 100, "height": 100,
       "visible": false},
      {"name": "Any", "kind": "PictureBox", "left": 400, "top": 0, "width": 100, "height": 100,
       "visible": false},
      {"name": "Go", "kind": "CommandButton", "left": 0, "top": 500, "width": 100, "height": 100}]})");
  std::vector<std::string> keys;
  for (const char* name : {"Left", "Right", "Any"}) {
    w->control(name).onKeyDown = [&keys, name](int code) {
      keys.push_back(name + std::to_string(code));
    };
    w->control(name).onKeyUp = [&keys, name](int code) {
      keys.push_back(name + std::to_string(-code));
    };
  }
  w->control("Go").onClick = [&] { w->control("Right").setVisible(true); };
  w->click(w->control("Go"));
  // Left keeps 37 although Right was shown later. Right gets its own 39, and as the last shown
  // also 32 and 38, which nobody claims.
  for (int code : {37, 39, 32, 38}) {
    w->keyDown(code);
    w->keyUp(code);
  }
  w->control("Go").onClick = [&] { w->control("Any").setVisible(true); };
  w->click(w->control("Go"));
  // Any is now the last shown and takes 32, but 37 is still claimed by Left.
  w->keyDown(37);
  w->keyDown(32);
  w->control("Go").onClick = [&] { w->control("Left").setVisible(false); };
  w->click(w->control("Go"));
  // A hidden receiver loses its claim, so 37 falls to Any.
  w->keyDown(37);
  EXPECT_EQ(keys, (std::vector<std::string>{"Left37", "Left-37", "Right39", "Right-39", "Right32",
                                            "Right-32", "Right38", "Right-38", "Left37", "Any32",
                                            "Any37"}));
}

}  // namespace
