// The checks a game makes before Qt starts, under the environments a player's session may have.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "startup/start_up.h"

namespace {

// The fixture saves and clears just these names, so a test that sets another variable must add it
// here, or its value leaks into the tests that run after it.
const char* const kNames[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY",
                              "XDG_RUNTIME_DIR", "TMPDIR",  "QT_QPA_PLATFORM_PLUGIN_PATH"};

// Each test starts with none of the variables set and leaves the process's own as it found them.
class StartUp : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      // The value is copied before unsetenv, since the pointer from getenv need not outlive the
      // change. An unset variable is kept as nullopt, apart from one set to an empty string.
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
    // Runtime folders the tests have made under TMPDIR lie inside this one and go with it. It
    // stays empty in a test that never calls makeTemp.
    if (!temp_.empty()) std::filesystem::remove_all(temp_);
  }
  // One call per test: a second would overwrite temp_, and TearDown would leave the first folder
  // behind. The pattern is a writable array because mkdtemp puts the final name into it.
  std::string makeTemp() {
    char pattern[] = "/tmp/start_up_test.XXXXXX";
    temp_ = mkdtemp(pattern);
    return temp_;
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
  std::string temp_;
};

// A session's variables (nullptr: not set) and the message the check gives ("": Qt may try).
struct Session {
  const char* platform;
  const char* display;
  const char* waylandDisplay;
  // Not read by setSession, so the platform choice test can leave it empty.
  const char* missing;
};

const char kNoDesktop[] = "No display to open the window on: run it on a desktop, or set DISPLAY.";

// Clears all three first because the rows of a table run one after another in the same test:
// without it a nullptr field would inherit the value of the row before, or the platform that
// choosePlatform had put there.
void setSession(const Session& session) {
  unsetenv("QT_QPA_PLATFORM");
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  if (session.platform) setenv("QT_QPA_PLATFORM", session.platform, 1);
  if (session.display) setenv("DISPLAY", session.display, 1);
  if (session.waylandDisplay) setenv("WAYLAND_DISPLAY", session.waylandDisplay, 1);
}

// A std::string can't be built from nullptr, so an unset variable is spelled out; one set to ""
// shows nothing after its equals sign.
std::string describe(const Session& session) {
  auto shown = [](const char* value) { return std::string(value ? value : "(unset)"); };
  return "QT_QPA_PLATFORM=" + shown(session.platform) + " DISPLAY=" + shown(session.display) +
         " WAYLAND_DISPLAY=" + shown(session.waylandDisplay);
}

TEST_F(StartUp, DisplayIsNeededOnlyByPlatformsThatDrawOnOne) {
  // Qt finds the Wayland plugins here whether or not the machine has them.
  const std::string plugins = makeTemp();
  for (const char* file : {"libqwayland-generic.so", "libqwayland-egl.so"})
    std::ofstream(plugins + "/" + file).put('\n');
  setenv("QT_QPA_PLATFORM_PLUGIN_PATH", plugins.c_str(), 1);
  // In a list such as "wayland;xcb" one platform with its display is enough: DISPLAY=:1 alone
  // passes. With neither variable set, the message joins both reasons in the list's order.
  const Session sessions[] = {
      {nullptr, nullptr, nullptr, kNoDesktop},
      {nullptr, "", "", kNoDesktop},
      {nullptr, ":1", nullptr, ""},
      {nullptr, nullptr, "wayland-0", ""},
      {"", ":1", nullptr, ""},
      {"xcb", ":1", nullptr, ""},
      {"xcb", nullptr, "wayland-0", "No display to open the window on: DISPLAY is not set."},
      {"xcb:nomitshm", nullptr, nullptr, "No display to open the window on: DISPLAY is not set."},
      {"wayland", ":1", nullptr, "No display to open the window on: WAYLAND_DISPLAY is not set."},
      {"wayland-egl", nullptr, "wayland-0", ""},
      {"wayland;xcb", ":1", nullptr, ""},
      {"wayland;xcb", nullptr, nullptr,
       "No display to open the window on: WAYLAND_DISPLAY is not set, and DISPLAY is not set."},
      {"wayland-nonesuch", ":1", "wayland-0",
       "No display to open the window on: Qt's plugin for Wayland (wayland-nonesuch) is not "
       "installed (Debian's qt6-wayland)."},
      {"offscreen", nullptr, nullptr, ""},
      {"minimal", nullptr, nullptr, ""},
      {"xcb;offscreen", nullptr, nullptr, ""},
  };
  for (const Session& session : sessions) {
    setSession(session);
    EXPECT_EQ(view::missingDisplay(), session.missing) << describe(session);
  }
}

// What a session asks Qt for, before and after the game chooses.
struct Choice {
  const char* platform;
  const char* display;
  const char* waylandDisplay;
  // The value QT_QPA_PLATFORM holds afterwards, nullptr where it must still be unset.
  const char* chosen;
};

TEST_F(StartUp, XIsChosenWhereverItIsThereAndTheUsersChoiceIsKept) {
  // With both displays there and no platform asked for, X wins; an empty platform counts as none
  // asked for, while "wayland" stays even beside a DISPLAY.
  const Choice choices[] = {
      {nullptr, ":1", "wayland-0", "xcb"},
      {nullptr, ":1", nullptr, "xcb"},
      {"", ":1", nullptr, "xcb"},
      {nullptr, nullptr, "wayland-0", "wayland"},
      {nullptr, nullptr, nullptr, nullptr},
      {"wayland", ":1", "wayland-0", "wayland"},
      {"offscreen", ":1", nullptr, "offscreen"},
  };
  for (const Choice& choice : choices) {
    setSession({choice.platform, choice.display, choice.waylandDisplay, ""});
    view::choosePlatform();
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    EXPECT_EQ(std::string(chosen ? chosen : "(unset)"),
              std::string(choice.chosen ? choice.chosen : "(unset)"))
        << describe({choice.platform, choice.display, choice.waylandDisplay, ""});
  }
}

TEST_F(StartUp, AFailedPlatformIsNamedWithWhatDidNotAnswer) {
  // Here the variables are set, so the messages tell of a server that does not answer instead of a
  // missing variable. Reasons follow the order of the platform list.
  const Session sessions[] = {
      {"xcb", ":99", nullptr,
       "No display to open the window on: the display server that DISPLAY names (:99) does not "
       "answer."},
      {"wayland-egl;xcb", ":99", "wayland-0",
       "No display to open the window on: no Wayland compositor answers at WAYLAND_DISPLAY "
       "(wayland-0), and the display server that DISPLAY names (:99) does not answer."},
      {"xcb;wayland-nonesuch", ":99", "wayland-0",
       "No display to open the window on: the display server that DISPLAY names (:99) does not "
       "answer, and Qt's plugin for Wayland (wayland-nonesuch) is not installed (Debian's "
       "qt6-wayland)."},
  };
  for (const Session& session : sessions) {
    setSession(session);
    EXPECT_EQ(view::failedDisplay(), session.missing) << describe(session);
  }
}

// The mask drops the file type bits, so a folder with mode 040700 gives 0700. If stat fails, the
// failure is recorded and the zeroed struct gives 0.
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
  // Searching at position 0 only makes this a test for the prefix; the rest of the name is left
  // open.
  EXPECT_EQ(folder.rfind(temp + "/runtime-", 0), 0u) << folder;
  EXPECT_EQ(permissions(folder), 0700u);
}

TEST_F(StartUp, RuntimeFolderLeftOpenBeforeIsClosedToOthers) {
  const std::string temp = makeTemp();
  setenv("TMPDIR", temp.c_str(), 1);
  view::provideRuntimeFolder();
  const std::string folder = runtimeFolder();
  chmod(folder.c_str(), 0755);
  // Otherwise the second call would take the folder for the session's own and keep it as it is.
  unsetenv("XDG_RUNTIME_DIR");
  view::provideRuntimeFolder();
  // The second call must come to the same path, or the next check would look at a new folder and
  // not the one opened to 0755.
  EXPECT_EQ(runtimeFolder(), folder);
  EXPECT_EQ(permissions(folder), 0700u);
}

TEST_F(StartUp, SessionsRuntimeFolderIsKept) {
  const std::string temp = makeTemp();
  setenv("TMPDIR", temp.c_str(), 1);
  setenv("XDG_RUNTIME_DIR", "/run/user/1000", 1);
  view::provideRuntimeFolder();
  EXPECT_EQ(runtimeFolder(), "/run/user/1000");
  // An empty TMPDIR shows that no folder was made there on the side.
  EXPECT_TRUE(std::filesystem::is_empty(temp));
}

}  // namespace
