#include <gtest/gtest.h>

#include "forms/game_state.h"

namespace {

TEST(GameStates, FieldsAreDeclaredUntilClosedThenOnlyFound) {
  forms::GameState state;
  forms::Value& points = state.field("Points");
  EXPECT_TRUE(points.isEmpty());
  EXPECT_EQ(&state.field("Points"), &points);
  state.close();
  EXPECT_EQ(&state.field("Points"), &points);
  EXPECT_EQ(state.find("Lives"), nullptr);
  EXPECT_THROW(state.field("Lives"), std::logic_error);
  EXPECT_EQ(state.find("Lives"), nullptr);
}

}  // namespace
