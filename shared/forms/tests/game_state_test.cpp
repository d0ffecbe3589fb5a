/*
 * Checks that a game's fields can be added only until the state is closed, and that a value array
 * declares its numbered fields in the window's state.
 */
#include <gtest/gtest.h>

#include "forms/game_state.h"
#include "forms/layout.h"
#include "forms/value_array.h"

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
  // The refused request must not have left a field behind.
  EXPECT_EQ(state.find("Lives"), nullptr);
}

TEST(GameStates, AnArrayDeclaresAndReachesItsNumberedFields) {
  auto w = forms::buildWindow("{}");
  // Size 3 declares LaneDraw0 to LaneDraw2; the numbers just outside must throw with the full
  // field name.
  const forms::ValueArray<3> lanes(*w, "LaneDraw");
  for (int index : {0, 1, 2})
    EXPECT_EQ(&lanes[index], w->state().find("LaneDraw" + std::to_string(index)));
  EXPECT_EQ(w->state().find("LaneDraw3"), nullptr);
  for (int index : {-1, 3}) {
    try {
      lanes[index];
      ADD_FAILURE() << index;
    } catch (const std::logic_error& e) {
      EXPECT_EQ(e.what(), "the game declared no field LaneDraw" + std::to_string(index));
    }
  }
}

}  // namespace
