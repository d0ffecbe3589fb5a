// Where the beep looks for the sound server, and which cookie it shows it.
#include "view/pulse_server.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include <unistd.h>

namespace {

// Looks names up in a map the way getenv does: an unset name gives null, not an empty string. The
// pointer it returns lives only as long as this object's map.
struct Environment {
  std::map<std::string, std::string> set;
  const char* operator()(const char* name) const {
    const auto found = set.find(name);
    return found == set.end() ? nullptr : found->second.c_str();
  }
};

// Each list is compared whole, so the order of the sockets counts too. Once PULSE_SERVER is set,
// nothing else is added: the second case leaves /x out, and the unclosed mark in "{1f2e" gives an
// empty list, not /run/pulse/native.
TEST(SoundServer, IsSoughtWhereTheEnvironmentSays) {
  struct Case {
    std::map<std::string, std::string> environment;
    std::vector<std::string> sockets;
  } cases[] = {
      {{{"PULSE_SERVER", "unix:/a/native"}}, {"/a/native"}},
      {{{"PULSE_SERVER", "/b/native"}, {"XDG_RUNTIME_DIR", "/x"}}, {"/b/native"}},
      // Network addresses and host names are passed over; a machine's mark is not a path.
      {{{"PULSE_SERVER", "tcp:host:4713 {1f2e}unix:/c  unix:relative host /d"}}, {"/c", "/d"}},
      {{{"PULSE_SERVER", "{1f2e"}}, {}},
      {{{"PULSE_RUNTIME_PATH", "/r"}, {"XDG_RUNTIME_DIR", "/x"}},
       {"/r/native", "/run/pulse/native"}},
      {{{"XDG_RUNTIME_DIR", "/x"}}, {"/x/pulse/native", "/run/pulse/native"}},
      {{}, {"/run/pulse/native"}},
  };
  for (const Case& c : cases) {
    const Environment environment{c.environment};
    EXPECT_EQ(view::pulse::serverSockets(environment), c.sockets)
        << (c.environment.count("PULSE_SERVER") ? c.environment.at("PULSE_SERVER") : "");
  }
}

class Cookie : public testing::Test {
 protected:
  // The process id in the folder's name keeps test processes running side by side out of each
  // other's files.
  void SetUp() override {
    home = std::filesystem::temp_directory_path() / ("cookie-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(home / ".config/pulse");
  }
  void TearDown() override { std::filesystem::remove_all(home); }
  void write(const std::filesystem::path& file, std::size_t size, char fill) {
    // The unnamed stream closes at the end of the statement, so the bytes are on file before a
    // test looks for them.
    std::ofstream(file, std::ios::binary) << std::string(size, fill);
  }
  std::filesystem::path home;
};

TEST_F(Cookie, IsTheFirstWholeOneOfTheUsersFiles) {
  write(home / ".config/pulse/cookie", 100, 'a');  // cut short: passed over
  write(home / ".pulse-cookie", 256, 'b');
  const Environment environment{{{"HOME", home.string()}}};
  const auto cookie = view::pulse::cookie(environment);
  EXPECT_EQ(std::string(cookie.begin(), cookie.end()), std::string(256, 'b'));

  // The named file wins although .pulse-cookie is still there and whole. Of its 300 bytes only 256
  // come back.
  write(home / "named", 300, 'c');
  const Environment named{{{"HOME", home.string()}, {"PULSE_COOKIE", (home / "named").string()}}};
  const auto chosen = view::pulse::cookie(named);
  EXPECT_EQ(std::string(chosen.begin(), chosen.end()), std::string(256, 'c'));
}

TEST_F(Cookie, IsZerosWhereThereIsNone) {
  // SetUp makes the folders but no cookie file, so the home folder has nothing to offer either.
  const Environment environment{{{"HOME", home.string()}, {"XDG_CONFIG_HOME", "/nowhere"}}};
  const auto cookie = view::pulse::cookie(environment);
  EXPECT_EQ(std::string(cookie.begin(), cookie.end()), std::string(256, '\0'));
}

}  // namespace
