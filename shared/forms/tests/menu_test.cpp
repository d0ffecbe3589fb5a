/*
 * Checks that checkOnly() moves the check mark within the group it is given and reports a change
 * only when a mark moves.
 */
#include <gtest/gtest.h>

#include "forms/layout.h"

namespace {

TEST(MenuGroups, CheckingOneChoiceClearsTheOthersOnly) {
  auto w = forms::buildWindow(R"({"menus": [{"name": "Level", "caption": "Level", "items": [
    {"name": "Easy", "caption": "Easy", "checked": true},
    {"name": "Hard", "caption": "Hard"},
    {"name": "Sound", "caption": "Sound", "checked": true}]}]})");
  forms::MenuItem& easy = w->menu("Easy");
  forms::MenuItem& hard = w->menu("Hard");
  // Clears the mark left by building the window, so the later takeChange() answers for checkOnly()
  // alone.
  w->takeChange();
  forms::checkOnly(hard, {&easy, &hard});
  EXPECT_FALSE(easy.checked());
  EXPECT_TRUE(hard.checked());
  EXPECT_TRUE(w->menu("Sound").checked());
  EXPECT_TRUE(w->takeChange());
  forms::checkOnly(hard, {&easy, &hard});
  EXPECT_FALSE(w->changed());
}

}  // namespace
