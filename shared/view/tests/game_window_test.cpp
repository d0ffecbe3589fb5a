// Games' real windows, reached through each game's own flow with real clicks and keys: every
// text box that takes typing, and a click that only an enlarged window can take. Runs on Qt's
// offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>

#include "real_input.h"
#include "scenario/games.h"
#include "view/form_view.h"

namespace {

struct TypingCase {
  const char* program;
  const char* menu;  // the menu and item that bring the box to show
  const char* item;
  const char* box;
  const char* typed;
  const char* text;     // what the box then holds
  const char* button;   // clicked next, to use the text
  const char* unlocks;  // a menu that the text shows
};

const TypingCase kCases[] = {
    {"Brawlmark", "Game", "New Game", "namebox", "ZaZaMornaXYZ", "ZaZaMorna", "Command3", "cheat"},
    {"Stepcaller", "Codes", "Insert Code", "CodeTextBox", "mambomambo", "mambomambo", "Command2",
     "DiscoLouieSelect"},
};

void PrintTo(const TypingCase& t, std::ostream* out) {
  *out << t.program << "." << t.box;
}

class TypingIntoAGame : public ::testing::TestWithParam<TypingCase> {};

TEST(TypingIntoAGames, TheTableHoldsEveryBoxThatTakesTyping) {
  for (const forms::GameDefinition* game : scenario::allGames()) {
    forms::Session session(*game);
    for (auto& c : session.window().allControls()) {
      if (c->kind() != forms::Kind::TextBox || !c->enabled()) continue;
      const bool listed = std::any_of(std::begin(kCases), std::end(kCases), [&](const auto& t) {
        return t.program == game->program && t.box == c->name();
      });
      EXPECT_TRUE(listed) << game->program << "." << c->name();
    }
  }
}

// Records every key that reaches a key handler of the window or of a control.
void spyOnKeys(forms::Window& w, std::vector<int>& keys) {
  auto spy = [&keys](std::function<void(int)>& handler) {
    handler = [&keys, game = handler](int code) {
      keys.push_back(code);
      if (game) game(code);
    };
  };
  spy(w.onKeyDown);
  spy(w.onKeyUp);
  for (auto& c : w.allControls()) {
    if (c->onKeyDown) spy(c->onKeyDown);
    if (c->onKeyUp) spy(c->onKeyUp);
  }
}

TEST_P(TypingIntoAGame, AClickOnItsCentreTakesTheTypingAndKeepsTheKeysFromTheGame) {
  const TypingCase& t = GetParam();
  const forms::GameDefinition* game = scenario::findGame(t.program);
  if (!game) GTEST_SKIP() << t.program << " is not built";
  forms::Session session(*game);
  forms::Window& w = session.window();
  std::vector<int> keys;
  spyOnKeys(w, keys);
  w.load();
  view::FormView window(session, view::FormView::Clock::Live);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

  ASSERT_TRUE(real_input::chooseMenuItem(window, t.menu, t.item));
  real_input::click(window, real_input::centreOf(window, w.control(t.box)));
  QTest::keyClick(window.windowHandle(), Qt::Key_A, Qt::ControlModifier);
  real_input::type(window, t.typed);
  EXPECT_EQ(w.control(t.box).text(), t.text);
  EXPECT_TRUE(keys.empty());

  real_input::click(window, real_input::centreOf(window, w.control(t.button)));
  EXPECT_TRUE(w.menu(t.unlocks).visible());
}

// Glazeberry's Image1 lies below the stored client area: only an enlarged window shows it.
TEST(AnEnlargedGameWindow, TakesTheClickThatOnlyItCanTake) {
  const forms::GameDefinition* game = scenario::findGame("Glazeberry");
  if (!game) GTEST_SKIP() << "Glazeberry is not built";
  forms::Session session(*game);
  forms::Window& w = session.window();
  w.load();
  view::FormView window(session, view::FormView::Clock::Live);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  real_input::click(window, real_input::centreOf(window, w.control("StartGame")));
  ASSERT_FALSE(w.control("Title", 1).visible());
  window.resize(window.width(), window.height() + 200);
  QApplication::processEvents();
  real_input::click(window, real_input::centreOf(window, w.control("Image1")));
  EXPECT_TRUE(w.control("Title", 1).visible());
}

INSTANTIATE_TEST_SUITE_P(EveryTypeableBox, TypingIntoAGame, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.program); });

}  // namespace
