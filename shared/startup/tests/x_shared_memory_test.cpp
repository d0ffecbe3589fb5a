#include "startup/x_shared_memory.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

namespace {

// What QT_XCB_NO_MITSHM holds after the choice, from what the user set (nothing: unset).
std::optional<std::string> choiceFor(const char* userValue) {
  if (userValue)
    setenv("QT_XCB_NO_MITSHM", userValue, 1);
  else
    unsetenv("QT_XCB_NO_MITSHM");
  view::chooseXSharedMemory();
  const char* value = getenv("QT_XCB_NO_MITSHM");
  return value ? std::optional<std::string>(value) : std::nullopt;
}

TEST(XSharedMemory, OffUnlessTheUserSetItAndBackOnForTheirZero) {
  EXPECT_EQ(choiceFor(nullptr), "1");
  EXPECT_EQ(choiceFor("1"), "1");
  EXPECT_EQ(choiceFor("yes"), "yes");
  EXPECT_EQ(choiceFor("0"), std::nullopt);
}

}  // namespace
