/*
 * Checks how numbers turn into text, and how a Value reads while empty, after arithmetic and when
 * two texts are compared.
 */
#include <gtest/gtest.h>

#include "forms/value.h"

using forms::formatNumber;
using forms::Value;

TEST(TextFromNumbers, ShortestForm) {
  EXPECT_EQ(formatNumber(8.75), "8.75");
  EXPECT_EQ(formatNumber(-1.25), "-1.25");
  EXPECT_EQ(formatNumber(0), "0");
  EXPECT_EQ(formatNumber(-0.0), "0");
  EXPECT_EQ(formatNumber(500), "500");
  EXPECT_EQ(formatNumber(-620), "-620");
  EXPECT_EQ(formatNumber(0.5), "0.5");
}

TEST(TextFromNumbers, SumsOfCentsPrintAsCents) {
  EXPECT_EQ(formatNumber(0.07 + 0.01), "0.08");
  // The double sum is 0.30000000000000004, so text exact to the last digit would fail here;
  // formatNumber has to drop that noise.
  EXPECT_EQ(formatNumber(0.1 + 0.2), "0.3");
}

TEST(Values, EmptyCountsAsZeroAndJoinsAsNothing) {
  Value v;
  EXPECT_TRUE(v.isEmpty());
  EXPECT_EQ(v.number(), 0);
  EXPECT_EQ(v.text(), "");
  EXPECT_EQ("Score " + v.text() + "!", "Score !");
  EXPECT_TRUE(v == 0);
  v += 1;
  EXPECT_FALSE(v.isEmpty());
  EXPECT_EQ(v.text(), "1");
}

TEST(Values, TextsCompareExactly) {
  Value a, b;
  a = "Cheat";
  b = "cheat";
  EXPECT_FALSE(a.sameAs(b));
  b = "Cheat";
  EXPECT_TRUE(a.sameAs(b));
}
