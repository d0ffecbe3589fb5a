// The Qt view drives the model as a player would: clicks at pixels, keys, typing, the menu
// bar and real time. Runs on Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

#include "view/form_view.h"

namespace {

// A small window with one of everything the view routes input to.
class Probe : public forms::Game {
 public:
  explicit Probe(forms::Window& w) : window(w) {
    w.control("Spot").onClick = [this] { clicks.push_back("Spot"); };
    w.control("Go").onClick = [this] { clicks.push_back("Go"); };
    w.control("Keys").onKeyDown = [this](int code) { keys.push_back(code); };
    w.timer("Tick").onTimer = [this] { ++ticks; };
    w.menu("Hide").onClick = [this] { window.menu("Menu").setVisible(false); };
  }
  forms::Window& window;
  std::vector<std::string> clicks;
  std::vector<int> keys;
  int ticks = 0;
};

// Places are in twips, 15 to a pixel: Spot covers pixels 20 to 39 both ways, Go 100 to 159 across
// and 20 to 49 down. Keys ends at -450, left of the client area, so no click there can land on it.
const char* kLayout = R"({
  "form": {"name": "Form1", "caption": "Probe", "width": 3000, "height": 1500, "keyReceiver": "Keys"},
  "menus": [{"name": "Menu", "caption": "&Menu", "items": [{"name": "Hide", "caption": "Hide"}]}],
  "timers": [{"name": "Tick", "interval": 100, "enabled": true}],
  "controls": [
    {"name": "Spot", "kind": "Image", "left": 300, "top": 300, "width": 300, "height": 300},
    {"name": "Go", "kind": "CommandButton", "left": 1500, "top": 300, "width": 900, "height": 450,
     "caption": "&Go", "default": true},
    {"name": "Name", "kind": "TextBox", "left": 300, "top": 900, "width": 1200, "height": 300, "maxLength": 4},
    {"name": "Keys", "kind": "PictureBox", "left": -600, "top": 0, "width": 150, "height": 150}
  ]})";

// Not an owner: the factory sets it before handing the game over, so it is good only while that
// test's session lives.
Probe* probe = nullptr;
const forms::GameDefinition kProbe{"Probe", kLayout, "probe", [](forms::Window& w) {
                                     auto game = std::make_unique<Probe>(w);
                                     probe = game.get();
                                     return game;
                                   }};

struct ViewTest : ::testing::Test {
  forms::Session session{kProbe};
  std::unique_ptr<view::FormView> window;
  QWidget* client = nullptr;
  QElapsedTimer sinceStart;

  void SetUp() override {
    session.window().load();
    // Started before the view starts its own clock, so this time is never behind the view's and
    // bounds the ticks from above.
    sinceStart.start();
    window = std::make_unique<view::FormView>(session, view::FormView::Clock::Live);
    window->show();
    QApplication::processEvents();
    // The client area is found by its size; client stays null if no child matches.
    for (QWidget* child : window->findChildren<QWidget*>())
      if (child->size() == window->clientSize() && !qobject_cast<QMenuBar*>(child)) client = child;
  }
};

TEST_F(ViewTest, ClientAreaHasTheStoredSizeAtFifteenTwipsAPixel) {
  ASSERT_NE(client, nullptr);
  EXPECT_EQ(window->clientSize(), QSize(200, 100));
}

TEST_F(ViewTest, AClickAtAPixelReachesTheControlThere) {
  QTest::mouseClick(client, Qt::LeftButton, {}, QPoint(25, 25));
  EXPECT_EQ(probe->clicks, (std::vector<std::string>{"Spot"}));
}

// Pixel (120, 30) is twip (1800, 450), inside Go. The press only pushes the button down; the
// release clicks if the same control is still under it, so letting go at (5, 5) adds nothing.
TEST_F(ViewTest, AButtonClicksOnReleaseOverIt) {
  QTest::mousePress(client, Qt::LeftButton, {}, QPoint(120, 30));
  EXPECT_TRUE(probe->clicks.empty());
  QTest::mouseRelease(client, Qt::LeftButton, {}, QPoint(120, 30));
  EXPECT_EQ(probe->clicks, (std::vector<std::string>{"Go"}));
  QTest::mousePress(client, Qt::LeftButton, {}, QPoint(120, 30));
  QTest::mouseRelease(client, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(probe->clicks.size(), 1u);
}

TEST_F(ViewTest, KeysReachTheKeyReceiverAsVirtualKeyCodes) {
  QTest::keyClick(window.get(), Qt::Key_Left);
  QTest::keyClick(window.get(), Qt::Key_A);
  QTest::keyClick(window.get(), Qt::Key_Space);
  EXPECT_EQ(probe->keys, (std::vector<int>{37, 65, 32}));
}

TEST_F(ViewTest, TypingReachesTheModelCutToItsLengthAndEnterPressesTheDefaultButton) {
  auto* box = window->findChild<QLineEdit*>();
  ASSERT_NE(box, nullptr);
  box->setFocus();
  QTest::keyClicks(box, "Sam");
  EXPECT_EQ(session.window().control("Name").text(), "Sam");
  // Only the first letter fits: with it the text has the four characters maxLength allows.
  QTest::keyClicks(box, "anthe");
  EXPECT_EQ(session.window().control("Name").text(), "Sama");
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(probe->clicks, (std::vector<std::string>{"Go"}));
  // While a box has the focus, the view sends the key receiver no key presses, and Return goes to
  // the default button instead.
  EXPECT_TRUE(probe->keys.empty());
}

TEST_F(ViewTest, HidingTheLastMenuRemovesTheMenuBarAndTheClientGrows) {
  auto* bar = window->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->isVisible());
  // Triggering runs the handler and the new layout within the call, so the checks below need no
  // event loop.
  bar->actions().first()->menu()->actions().first()->trigger();
  EXPECT_FALSE(bar->isVisible());
  // The window keeps its height of 119, so the client gains the bar's 19 pixels.
  EXPECT_EQ(window->clientSize(), QSize(200, 119));
}

TEST_F(ViewTest, RealTimeDrivesTheTimersNeverEarly) {
  QTest::qWait(450);
  // Measured after the wait, which may overrun. At 450 ms, 4 ticks are due, and 3 pass too, since
  // the last wake may still be pending.
  const int due = static_cast<int>(sinceStart.elapsed() / 100);
  EXPECT_LE(probe->ticks, due);
  EXPECT_GE(probe->ticks, due - 1);
}

}  // namespace

int main(int argc, char** argv) {
  // Qt picks its platform while QApplication is built, so this has to come first.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
