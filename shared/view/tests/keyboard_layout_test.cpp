// Keys of a layout of another script, on a real X server whose keyboard has a Russian and a
// US layout (shared/view/tests/with_x_server.sh): each key press is what the X server sends for
// the key, with its own key code, Russian letter and Alt as X gives them.
#include <gtest/gtest.h>

#include <qpa/qwindowsysteminterface.h>
#include <QApplication>
#include <QTest>

#include "live_game.h"
#include "real_input.h"
#include "view/form_view.h"

namespace {

class Probe : public forms::Game {
 public:
  explicit Probe(forms::Window& w) {
    w.control("Start").onClick = [this] { clicks.push_back("Start"); };
    w.control("Keys").onKeyDown = [this](int code) { keys.push_back(code); };
  }
  std::vector<std::string> clicks;
  std::vector<int> keys;
};

const char* kLayout = R"({
  "form": {"name": "Form1", "caption": "Probe", "width": 4500, "height": 3000, "keyReceiver": "Keys"},
  "controls": [
    {"name": "Start", "kind": "CommandButton", "left": 300, "top": 300, "width": 1500, "height": 450,
     "caption": "&Start Game"},
    {"name": "Name", "kind": "TextBox", "left": 300, "top": 900, "width": 1200, "height": 300},
    {"name": "Keys", "kind": "PictureBox", "left": -600, "top": 0, "width": 150, "height": 150}
  ]})";

// A key of the US layout's letter row and what the Russian layout has on it.
struct RussianKey {
  quint32 keyCode;  // X's key code of the key
  QChar letter;     // the Russian letter typed
  quint32 keysym;   // X's keysym of it
  char latin;       // the US layout's letter on the key
};
const RussianKey kS{39, QChar(0x044B), 0x6d9, 'S'};  // ы
const RussianKey kD{40, QChar(0x0432), 0x6d7, 'D'};  // в

const quint32 kAltMask = 0x8;  // X's Mod1, where Alt is

struct KeyboardLayoutTest : LiveGameTest<Probe> {
  KeyboardLayoutTest() : LiveGameTest(kLayout) {}

  // Presses and releases the key, with Alt held where `alt`.
  void press(const RussianKey& key, bool alt) {
    const Qt::KeyboardModifiers modifiers = alt ? Qt::AltModifier : Qt::NoModifier;
    const quint32 state = alt ? kAltMask : 0;
    const int qtKey = key.letter.toUpper().unicode();
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
      QWindowSystemInterface::handleExtendedKeyEvent(window->windowHandle(), type, qtKey, modifiers,
                                                     key.keyCode, key.keysym, state,
                                                     QString(key.letter));
    QWindowSystemInterface::flushWindowSystemEvents();
  }
};

using Clicks = std::vector<std::string>;
using Keys = std::vector<int>;

TEST_F(KeyboardLayoutTest, AltWithTheKeyOfTheMarkedLatinLetterClicksTheButton) {
  press(kD, true);
  EXPECT_TRUE(game->clicks.empty());
  press(kS, true);
  EXPECT_EQ(game->clicks, Clicks{"Start"});
}

TEST_F(KeyboardLayoutTest, ALetterKeyReachesTheGameAsItsLatinLettersCode) {
  press(kS, false);
  press(kD, false);
  EXPECT_EQ(game->keys, (Keys{kS.latin, kD.latin}));
}

TEST_F(KeyboardLayoutTest, ATextBoxTypesTheLayoutsOwnLettersAndNoneHeldWithAlt) {
  real_input::click(*window, real_input::centreOf(*window, session.window().control("Name")));
  press(kD, false);
  press(kS, true);
  press(kS, false);
  EXPECT_EQ(session.window().control("Name").text(), "вы");
  EXPECT_EQ(game->clicks, Clicks{"Start"});
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
