// The checks a game makes before Qt starts, under the environments a player's session may have.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "startup/start_up.h"

namespace {

const char* const kNames[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR",
                              "TMPDIR"};

// Each test starts with none of the variables set and leaves the process's own as it found them.
class StartUp : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
    if (!temp_.empty()) std::filesystem::remove_all(temp_);
  }
  static void set(const char* name, const char* value) {
    if (value) setenv(name, value, 1);
  }
  std::string makeTemp() {
    char pattern[] = "/tmp/start_up_test.XXXXXX";
    temp_ = mkdtemp(pattern);
    return temp_;
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
  std::string temp_;
};

struct Session {
  const char* platform;
  const char* display;
  const char* waylandDisplay;
  bool available;
};

TEST_F(StartUp, DisplayIsNeededOnlyByPlatformsThatDrawOnOne) {
  const Session sessions[] = {
      {nullptr, nullptr, nullptr, false},
      {nullptr, "", "", false},
      {nullptr, ":1", nullptr, true},
      {nullptr, nullptr, "wayland-0", true},
      {"", ":1", nullptr, true},
      {"xcb", ":1", nullptr, true},
      {"xcb", nullptr, "wayland-0", false},
      {"xcb:nomitshm", nullptr, nullptr, false},
      {"wayland", ":1", nullptr, false},
      {"wayland-egl", nullptr, "wayland-0", true},
      {"wayland;xcb", ":1", nullptr, true},
      {"offscreen", nullptr, nullptr, true},
      {"minimal", nullptr, nullptr, true},
      {"xcb;offscreen", nullptr, nullptr, true},
  };
  for (const Session& session : sessions) {
    unsetenv("QT_QPA_PLATFORM");
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    set("QT_QPA_PLATFORM", session.platform);
    set("DISPLAY", session.display);
    set("WAYLAND_DISPLAY", session.waylandDisplay);
    EXPECT_EQ(view::displayAvailable(), session.available)
        << "QT_QPA_PLATFORM=" << (session.platform ? session.platform : "(unset)")
        << " DISPLAY=" << (session.display ? session.display : "(unset)")
        << " WAYLAND_DISPLAY=" << (session.waylandDisplay ? session.waylandDisplay : "(unset)");
  }
}

mode_t permissions(const std::string& path) {
  struct stat status {};
  EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
  return status.st_mode & 07777;
}

std::string runtimeFolder() {
  const char* value = std::getenv("XDG_RUNTIME_DIR");
  return value ? value : "(unset)";
}

TEST_F(StartUp, BareSessionGetsPrivateRuntimeFolderInTemp) {
  const std::string temp = makeTemp();
  setenv("TMPDIR", temp.c_str(), 1);
  view::provideRuntimeFolder();
  const std::string folder = runtimeFolder();
  EXPECT_EQ(folder.rfind(temp + "/runtime-", 0), 0u) << folder;
  EXPECT_EQ(permissions(folder), 0700u);
}

TEST_F(StartUp, RuntimeFolderLeftOpenBeforeIsClosedToOthers) {
  const std::string temp = makeTemp();
  setenv("TMPDIR", temp.c_str(), 1);
  view::provideRuntimeFolder();
  const std::string folder = runtimeFolder();
  chmod(folder.c_str(), 0755);
  unsetenv("XDG_RUNTIME_DIR");
  view::provideRuntimeFolder();
  EXPECT_EQ(runtimeFolder(), folder);
  EXPECT_EQ(permissions(folder), 0700u);
}

TEST_F(StartUp, SessionsRuntimeFolderIsKept) {
  const std::string temp = makeTemp();
  setenv("TMPDIR", temp.c_str(), 1);
  setenv("XDG_RUNTIME_DIR", "/run/user/1000", 1);
  view::provideRuntimeFolder();
  EXPECT_EQ(runtimeFolder(), "/run/user/1000");
  EXPECT_TRUE(std::filesystem::is_empty(temp));
}

}  // namespace
