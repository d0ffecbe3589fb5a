// The Qt view drives the model as a player would: clicks at pixels, keys, typing, the menu
// bar and real time, all sent in through the window. Runs on Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QTest>

#include "live_game.h"
#include "real_input.h"
#include "view/form_view.h"

namespace {

// A small window with one of everything the view routes input to; it records what reaches
// the handlers, and when each tick ran by a clock started before the view's.
class Probe : public forms::Game {
 public:
  // The view may tick as soon as it exists, so the clock that the ticks read starts here, in the
  // constructor.
  explicit Probe(forms::Window& w) : window(w) {
    // Each handler keeps only the pointer to its name, which stays valid because the names are
    // string literals.
    for (const char* name : {"Spot", "Go", "More", "Deep"})
      w.control(name).onClick = [this, name] { clicks.push_back(name); };
    // Disabling the panel also takes Boxed out of use, even while that box has the keys.
    w.control("Hit").onClick = [this] {
      clicks.push_back("Hit");
      window.control("Panel").setEnabled(false);
    };
    w.control("Keys").onKeyDown = [this](int code) { keys.push_back(code); };
    w.control("Keys").onKeyUp = [this](int code) { keys.push_back(-code); };
    w.timer("Tick").onTimer = [this] { tickTimes.push_back(sinceStart.elapsed()); };
    w.menu("Hide").onClick = [this] { window.menu("Menu").setVisible(false); };
    sinceStart.start();
  }
  forms::Window& window;
  std::vector<std::string> clicks;
  std::vector<int> keys;  // key-ups as negative codes
  QElapsedTimer sinceStart;
  std::vector<qint64> tickTimes;
};

// 300 x 200 pixels; Deep lies below the stored client area.
const char* kLayout = R"({
  "form": {"name": "Form1", "caption": "Probe", "width": 4500, "height": 3000, "keyReceiver": "Keys",
           "left": 1500, "top": 1800,
           "backColor": "&H0000FF00&"},
  "menus": [{"name": "Menu", "caption": "&Menu", "items": [{"name": "Hide", "caption": "Hide"}]}],
  "timers": [{"name": "Tick", "interval": 100, "enabled": true}],
  "controls": [
    {"name": "Spot", "kind": "Image", "left": 300, "top": 300, "width": 300, "height": 300},
    {"name": "Go", "kind": "CommandButton", "left": 1500, "top": 300, "width": 900, "height": 450,
     "caption": "&Go", "default": true},
    {"name": "Name", "kind": "TextBox", "left": 300, "top": 900, "width": 1200, "height": 300, "maxLength": 4},
    {"name": "Shown", "kind": "TextBox", "left": 300, "top": 1500, "width": 1200, "height": 300,
     "text": "12", "enabled": false},
    {"name": "Panel", "kind": "Frame", "left": 2700, "top": 900, "width": 1500, "height": 1500, "caption": "Panel",
     "children": [
       {"name": "Boxed", "kind": "TextBox", "left": 120, "top": 240, "width": 1200, "height": 300,
        "text": "type here", "maxLength": 9},
       {"name": "Hit", "kind": "CommandButton", "left": 120, "top": 720, "width": 900, "height": 450,
        "caption": "&Punch"}]},
    {"name": "More", "kind": "CommandButton", "left": 300, "top": 2100, "width": 900, "height": 450,
     "caption": "&More"},
    {"name": "Keys", "kind": "PictureBox", "left": -600, "top": 0, "width": 150, "height": 150},
    {"name": "Deep", "kind": "Image", "left": 300, "top": 3300, "width": 300, "height": 300}
  ]})";

struct ViewTest : LiveGameTest<Probe> {
  ViewTest() : LiveGameTest(kLayout) {}

  // A fatal failure here makes GoogleTest skip the test body, so no test sends input to a window
  // that is not active.
  void SetUp() override {
    LiveGameTest::SetUp();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  // Events sent to the QWindow pass through Qt's own dispatch and the view's routing, instead of
  // going straight to a chosen widget.
  QWindow* handle() { return window->windowHandle(); }
  QPoint centre(const std::string& name) {
    return real_input::centreOf(*window, session.window().control(name));
  }
  void click(const std::string& name) { real_input::click(*window, centre(name)); }
  void type(const QString& text) { real_input::type(*window, text); }
  std::string text(const std::string& box) { return session.window().control(box).text(); }
};

using Clicks = std::vector<std::string>;
using Keys = std::vector<int>;

// 4500 / 15 = 300 and 3000 / 15 = 200; the menu bar's height comes on top of that.
TEST_F(ViewTest, ClientAreaHasTheStoredSizeAtFifteenTwipsAPixel) {
  EXPECT_EQ(window->clientSize(), QSize(300, 200));
}

// 1500 / 15 = 100 across and 1800 / 15 = 120 down, measured at the client area's corner, so the
// menu bar lies above that point.
TEST_F(ViewTest, TheClientAreaUnderTheMenuBarLiesAtTheStoredPlace) {
  EXPECT_EQ(real_input::clientArea(*window)->mapToGlobal(QPoint(0, 0)), QPoint(100, 120));
}

TEST_F(ViewTest, AClickAtAPixelReachesTheControlThere) {
  click("Spot");
  EXPECT_EQ(game->clicks, Clicks{"Spot"});
}

TEST_F(ViewTest, AButtonClicksOnReleaseOverItAndNotOverAnotherControl) {
  QTest::mousePress(handle(), Qt::LeftButton, {}, centre("Go"));
  EXPECT_TRUE(game->clicks.empty());
  QTest::mouseRelease(handle(), Qt::LeftButton, {}, centre("Go"));
  EXPECT_EQ(game->clicks, Clicks{"Go"});
  // Spot records clicks too, so the unchanged list shows that neither the pressed button nor the
  // control under the release was clicked.
  QTest::mousePress(handle(), Qt::LeftButton, {}, centre("Go"));
  QTest::mouseMove(handle(), centre("Spot"));
  QTest::mouseRelease(handle(), Qt::LeftButton, {}, centre("Spot"));
  EXPECT_EQ(game->clicks, Clicks{"Go"});
}

TEST_F(ViewTest, KeysReachTheKeyReceiverAsVirtualKeyCodes) {
  QTest::keyClick(handle(), Qt::Key_Left);
  QTest::keyClick(handle(), Qt::Key_A);
  QTest::keyClick(handle(), Qt::Key_Space);
  EXPECT_EQ(game->keys, (Keys{37, -37, 65, -65, 32, -32}));
}

// Auto-repeat arrives as pairs of release and press marked as repeats. The two pairs add two
// key-downs to the first, and their releases must be dropped; only the final unmarked release
// gives -39.
TEST_F(ViewTest, AHeldKeyRepeatsItsKeyDownAndIsReleasedOnce) {
  QTest::simulateEvent(handle(), true, Qt::Key_Right, {}, {}, false);
  for (int i = 0; i < 2; ++i) {
    QTest::simulateEvent(handle(), false, Qt::Key_Right, {}, {}, true);
    QTest::simulateEvent(handle(), true, Qt::Key_Right, {}, {}, true);
  }
  QTest::simulateEvent(handle(), false, Qt::Key_Right, {}, {}, false);
  EXPECT_EQ(game->keys, (Keys{39, 39, 39, -39}));
}

// Control+A selects the old text, so Sam replaces it; Left puts the caret before the m and
// Backspace removes the a, leaving Sm. None of these keys may reach the key receiver until the
// click on Spot.
TEST_F(ViewTest, AClickOnABoxInAFrameGivesItTheKeysUntilAClickElsewhere) {
  click("Boxed");
  QTest::keyClick(handle(), Qt::Key_A, Qt::ControlModifier);
  type("Sam");
  QTest::keyClick(handle(), Qt::Key_Left);
  QTest::keyClick(handle(), Qt::Key_Backspace);
  EXPECT_EQ(text("Boxed"), "Sm");
  EXPECT_TRUE(game->keys.empty());
  click("Spot");
  QTest::keyClick(handle(), Qt::Key_Left);
  EXPECT_EQ(text("Boxed"), "Sm");
  EXPECT_EQ(game->keys, (Keys{37, -37}));
}

TEST_F(ViewTest, ADragSelectsTheTextAndPasteReplacesIt) {
  // The box is 1200 / 15 = 80 pixels wide with its middle at 40, so the drag runs from 78 back to
  // 2 and covers the whole text.
  const QPoint middle = centre("Boxed");
  QTest::mousePress(handle(), Qt::LeftButton, {}, middle + QPoint(38, 0));
  QTest::mouseMove(handle(), middle - QPoint(38, 0));
  QTest::mouseRelease(handle(), Qt::LeftButton, {}, middle - QPoint(38, 0));
  QApplication::clipboard()->setText("Ann");
  QTest::keyClick(handle(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(text("Boxed"), "Ann");
}

// Twenty pixels right of the middle lies on the second word, so only "here" is replaced.
TEST_F(ViewTest, ADoubleClickSelectsAWordThatTypingReplaces) {
  QTest::mouseDClick(handle(), Qt::LeftButton, {}, centre("Boxed") + QPoint(20, 0));
  type("you");
  EXPECT_EQ(text("Boxed"), "type you");
}

// Alt+P clicks Punch, whose handler disables the panel around the box. The key receiver therefore
// gets Alt's release without its press, and then the x as 88 and -88 while the text stays as it
// was.
TEST_F(ViewTest, ABoxDisabledWhileItHasTheKeysGivesThemBack) {
  click("Boxed");
  QTest::keyClick(handle(), Qt::Key_P, Qt::AltModifier);
  type("x");
  EXPECT_EQ(text("Boxed"), "type here");
  EXPECT_EQ(game->keys, (Keys{-18, 88, -88}));  // Alt went down in the box
}

// Return is used up by the default button: the key receiver sees neither its press nor its
// release.
TEST_F(ViewTest, EnterInABoxPressesTheDefaultButtonOnly) {
  click("Name");
  QTest::keyClick(handle(), Qt::Key_Return);
  EXPECT_EQ(game->clicks, Clicks{"Go"});
  EXPECT_TRUE(game->keys.empty());
}

// The emoji is one character but two UTF-16 units. Z, o, the emoji and M fill the limit of 4, so
// the u is refused; counted in units, the M would be refused as well.
TEST_F(ViewTest, TheMaximumLengthCountsCharacters) {
  click("Name");
  type("Zo");
  QTest::sendKeyEvent(QTest::Click, handle(), Qt::Key_unknown, QString::fromUtf8("😀"), {});
  type("Mu");
  EXPECT_EQ(text("Name"), "Zo😀M");
}

// The click leaves the keys with the key receiver, so the typed 9 arrives there as code 57.
TEST_F(ViewTest, ADisabledBoxTakesNeitherTheKeysNorTyping) {
  click("Shown");
  type("9");
  QTest::keyClick(handle(), Qt::Key_Left);
  EXPECT_EQ(text("Shown"), "12");
  EXPECT_EQ(game->keys, (Keys{57, -57, 37, -37}));
}

// The P itself is used up by the button and never appears among the codes.
TEST_F(ViewTest, AltWithALetterClicksTheButtonInAFrameThatMarksIt) {
  QTest::keyClick(handle(), Qt::Key_P, Qt::AltModifier);
  EXPECT_EQ(game->clicks, Clicks{"Hit"});
  EXPECT_EQ(game->keys, (Keys{18, -18}));  // Alt itself, as the platform sends it
}

// Both &Menu and &More mark M; the button must win and no menu may open.
TEST_F(ViewTest, AButtonsLetterGoesBeforeTheMenusAndIsNotTypedIntoABox) {
  click("Boxed");
  QTest::keyClick(handle(), Qt::Key_M, Qt::AltModifier);
  EXPECT_EQ(game->clicks, Clicks{"More"});
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(text("Boxed"), "type here");
}

// No caption marks Z, so nothing else uses up the key; the box still has the keys, so not even Alt
// reaches the key receiver.
TEST_F(ViewTest, ABoxTypesNoLetterHeldWithAlt) {
  click("Name");
  QTest::keyClick(handle(), Qt::Key_Z, Qt::AltModifier);
  EXPECT_EQ(text("Name"), "");
  EXPECT_TRUE(game->keys.empty());
}

TEST_F(ViewTest, AnEnlargedWindowShowsAndRoutesClicksPastTheStoredClientArea) {
  // The 19 is the menu bar's height, so the client area becomes 360 x 260. Deep starts at 3300 /
  // 15 = 220 pixels down, below the stored 200 but inside the new height.
  window->resize(360, 19 + 260);
  QApplication::processEvents();
  EXPECT_EQ(window->clientSize(), QSize(360, 260));
  EXPECT_EQ(window->findChild<QMenuBar*>()->width(), 360);
  EXPECT_EQ(window->grab().toImage().pixelColor(350, 19 + 250), QColor(0, 255, 0));
  click("Deep");
  EXPECT_EQ(game->clicks, Clicks{"Deep"});
}

// The window keeps its outer size, so the client area gains the bar's 19 pixels: 200 + 19 = 219.
TEST_F(ViewTest, HidingTheLastMenuRemovesTheMenuBarAndTheClientGrows) {
  auto* bar = window->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->isVisible());
  ASSERT_TRUE(real_input::chooseMenuItem(*window, "Menu", "Hide"));
  EXPECT_FALSE(bar->isVisible());
  EXPECT_EQ(window->clientSize(), QSize(300, 219));
}

// Only a lower bound is checked, since a busy machine may deliver ticks late. The third tick, k =
// 2, must not come before 300 ms; the probe's clock has a head start on the view's, which can only
// make the readings larger.
TEST_F(ViewTest, RealTimeDrivesTheTimersNeverEarly) {
  ASSERT_TRUE(QTest::qWaitFor([&] { return game->tickTimes.size() >= 4; }, 5000));
  for (std::size_t k = 0; k < game->tickTimes.size(); ++k)
    EXPECT_GE(game->tickTimes[k], 100 * static_cast<qint64>(k + 1)) << "tick " << k + 1;
}

}  // namespace
