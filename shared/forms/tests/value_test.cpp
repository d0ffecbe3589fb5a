/*
 * Pins down how numbers turn into text, how an empty, numeric or textual Value reads and compares,
 * and how captions are joined from parts. The caption tests write through forms::Control and look
 * at both the text and the change flag, since rewriting the same text must not raise the flag.
 * takeChange() lowers it, so a later changed() speaks only for the writes in between. The last
 * test fixes which addresses count as read-only.
 */
#include <gtest/gtest.h>

#include "forms/control.h"
#include "forms/read_only_memory.h"
#include "forms/value.h"

using forms::formatNumber;
using forms::Value;

TEST(TextFromNumbers, ShortestForm) {
  EXPECT_EQ(formatNumber(8.75), "8.75");
  EXPECT_EQ(formatNumber(-1.25), "-1.25");
  EXPECT_EQ(formatNumber(0), "0");
  // Whole numbers pass through an integer, which has no negative zero, so the sign is lost.
  EXPECT_EQ(formatNumber(-0.0), "0");
  EXPECT_EQ(formatNumber(500), "500");
  EXPECT_EQ(formatNumber(-620), "-620");
  EXPECT_EQ(formatNumber(0.5), "0.5");
}

TEST(TextFromNumbers, SumsOfCentsPrintAsCents) {
  EXPECT_EQ(formatNumber(0.07 + 0.01), "0.08");
  // The sum is 0.30000000000000004 as a double; rounding to 15 significant digits leaves 0.3.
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

TEST(Values, ACountFromOneIndexesFromZero) {
  Value v;
  v = 1;
  EXPECT_EQ(v.zeroBasedIndex(), 0);
  v = 9;
  EXPECT_EQ(v.zeroBasedIndex(), 8);
  v = 2.75;  // the fraction is cut off
  EXPECT_EQ(v.zeroBasedIndex(), 1);
}

TEST(Values, TextsCompareExactly) {
  Value a, b;
  a = "Cheat";
  b = "cheat";
  EXPECT_FALSE(a.sameAs(b));
  b = "Cheat";
  EXPECT_TRUE(a.sameAs(b));
}

TEST(JoinedTexts, ACaptionFromPartsChangesOnlyWhenItsTextDoes) {
  forms::Control label(forms::Kind::Label, "Label4", {}, nullptr);
  Value cash, name, nothing;
  cash = 12.5;
  name = "Lozoi";
  // The empty Value adds nothing and the int brings its own minus sign, so "Lozoi" runs straight
  // into "-3".
  label.setCaption("Cash: $", cash, " ", name, nothing, -3);
  EXPECT_EQ(label.caption(), "Cash: $12.5 Lozoi-3");
  EXPECT_TRUE(label.takeChange());
  // The parts are split differently and 3.0 prints as "3", so the joined text equals the caption
  // and the flag stays down.
  label.setCaption("Cash: $12.5 ", name, "-", 3.0);
  EXPECT_FALSE(label.changed());
  label.setCaption(std::string("Cash"));
  EXPECT_EQ(label.caption(), "Cash");
  EXPECT_TRUE(label.changed());
}

TEST(JoinedTexts, TheTextAlreadyHeldIsNoChange) {
  // Covers a mismatch at either end: "Day " and "12" need more characters than "Day 1" has, while
  // "Day " and "1" leave the "2" of "Day 12" unmatched.
  const struct {
    const char* held;
    const char* first;
    const char* second;
    bool changes;
  } cases[] = {
      {"Day 1", "Day ", "1", false}, {"Day 1", "Day 1", "", false}, {"", "", "", false},
      {"Day 1", "Day ", "12", true}, {"Day 12", "Day ", "1", true}, {"Day 2", "Day ", "1", true},
      {"x", "", "", true},           {"", "x", "", true},
  };
  for (const auto& c : cases) {
    std::string text = c.held;
    EXPECT_EQ(forms::assignJoined(text, {c.first, c.second}), c.changes) << c.held;
    EXPECT_EQ(text, std::string(c.first) + c.second) << c.held;
  }
}

TEST(JoinedTexts, APieceMayBeTheTextItself) {
  std::string text = "ab";
  // Both views look into the string being written, so the result has to be built elsewhere before
  // it replaces them.
  EXPECT_TRUE(forms::assignJoined(text, {std::string_view(text), "c", std::string_view(text)}));
  EXPECT_EQ(text, "abcab");
}

TEST(JoinedTexts, AWriteRepeatedFromTheSamePartsFollowsEveryChangeOfThem) {
  forms::Control label(forms::Kind::Label, "Label1", {}, nullptr);
  Value score;
  score = 1;
  label.setCaption("Score: ", score);
  EXPECT_EQ(label.caption(), "Score: 1");
  score = 2;
  label.setCaption("Score: ", score);
  EXPECT_EQ(label.caption(), "Score: 2");
  // Another caption comes between two writes with equal parts, so unchanged parts alone must not
  // cause the second to be skipped.
  label.setCaption("Game over");
  label.setCaption("Score: ", score);
  EXPECT_EQ(label.caption(), "Score: 2");
  label.setCaption(std::string("Score: 9"));
  label.setCaption("Score: ", score);
  EXPECT_EQ(label.caption(), "Score: 2");
  char shown[] = "A";
  label.setCaption(shown);
  // The address stays the same while the character behind it changes, so the pointer cannot stand
  // for the text.
  shown[0] = 'B';
  label.setCaption(shown);
  EXPECT_EQ(label.caption(), "B");
  std::string held = "C";
  const char* pointed = held.c_str();
  label.setCaption("Score: ", pointed);
  // Writing through operator[] leaves pointed valid, but it now reads "D".
  held[0] = 'D';
  label.setCaption("Score: ", pointed);
  EXPECT_EQ(label.caption(), "Score: D");
  // The copy keeps the stamp of the write that gave 2, which is older than the stamp clear() gives
  // score.
  const Value before = score;
  score.clear();
  label.setCaption("Score: ", score);
  EXPECT_EQ(label.caption(), "Score: ");
  label.setCaption("Score: ", before);
  EXPECT_EQ(label.caption(), "Score: 2");
}

TEST(JoinedTexts, ALiteralChosenAsTheGameRunsIsFollowed) {
  forms::Control label(forms::Kind::Label, "Label1", {}, nullptr);
  Value count;
  // Both literals decay to a pointer here, so one call passes different texts from run to run.
  auto show = [&] { label.setCaption(count == 1 ? " space" : " spaces", " at ", count); };
  count = 1;
  show();
  EXPECT_EQ(label.caption(), " space at 1");
  count = 2;
  show();
  EXPECT_EQ(label.caption(), " spaces at 2");
  count = 2;  // the same number written again
  show();
  EXPECT_EQ(label.caption(), " spaces at 2");
  label.setCaption(" space", " at ", count);
  EXPECT_EQ(label.caption(), " space at 2");
}

TEST(ReadOnlyMemory, HoldsTheProgramsLiteralsAndNoMemoryThatMayChange) {
  static const char stored[] = "stored";
  static char writable[] = "writable";
  char onStack[] = "on the stack";
  // The text must outgrow the string's internal buffer, or data() would point into the object on
  // the stack.
  const std::string onHeap = "on the heap, longer than a short string";
  EXPECT_TRUE(forms::ReadOnlyMemory::holds("a literal"));
  EXPECT_TRUE(forms::ReadOnlyMemory::holds(stored));
  EXPECT_FALSE(forms::ReadOnlyMemory::holds(writable));
  EXPECT_FALSE(forms::ReadOnlyMemory::holds(onStack));
  EXPECT_FALSE(forms::ReadOnlyMemory::holds(onHeap.data()));
  EXPECT_FALSE(forms::ReadOnlyMemory::holds(nullptr));
}
