#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <string_view>

#include "forms/game.h"
#include "view/form_view.h"

// A fixture for view tests that play a game of the test's own: the session builds the game
// from the layout, `game` points at it, and its live window is shown before each test begins.
template <typename GameClass>
struct LiveGameTest : ::testing::Test {
  explicit LiveGameTest(std::string_view layout)
      : definition{"Probe", layout, "probe", [this](forms::Window& w) {
                     auto made = std::make_unique<GameClass>(w);
                     game = made.get();
                     return made;
                   }} {}

  void SetUp() override {
    session.window().load();
    window = std::make_unique<view::FormView>(session, view::FormView::Clock::Live);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }

  GameClass* game = nullptr;
  const forms::GameDefinition definition;
  forms::Session session{definition};
  std::unique_ptr<view::FormView> window;
};
