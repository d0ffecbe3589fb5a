/*
 * Derives from environment variables which socket paths to try and which cookie to present. Both
 * public functions look variables up through value(), which makes an unset variable and an empty
 * one the same. Paths are only assembled, not tested, so the caller finds out which one answers.
 */
#include "view/pulse_server.h"

#include <fstream>
#include <sstream>

namespace view::pulse {

namespace {
std::string value(const Environment& environment, const char* name) {
  const char* set = environment(name);
  return set ? set : "";
}

// The socket an entry of a server list names, or "" for a network address or a host name.
std::string socketOf(std::string entry) {
  // "{machine}" in front limits an entry to one machine; a socket path is local anyway.
  if (!entry.empty() && entry.front() == '{') {
    const std::size_t closing = entry.find('}');
    // An unclosed brace drops the entry.
    if (closing == std::string::npos) return "";
    entry.erase(0, closing + 1);
  }
  // Matches at the start only: "{pc}unix:/run/x" ends as "/run/x", while "tcp:host" yields "".
  if (entry.rfind("unix:", 0) == 0) entry.erase(0, 5);
  return !entry.empty() && entry.front() == '/' ? entry : "";
}
}  // namespace

std::vector<std::string> serverSockets(const Environment& environment) {
  std::vector<std::string> sockets;
  const std::string named = value(environment, "PULSE_SERVER");
  if (!named.empty()) {
    std::istringstream entries(named);
    for (std::string entry; entries >> entry;)
      if (std::string path = socketOf(entry); !path.empty()) sockets.push_back(path);
    // Returns even when the list is empty, so a setting with only network addresses never falls
    // back to the local sockets.
    return sockets;
  }
  if (const std::string runtime = value(environment, "PULSE_RUNTIME_PATH"); !runtime.empty())
    sockets.push_back(runtime + "/native");
  else if (const std::string user = value(environment, "XDG_RUNTIME_DIR"); !user.empty())
    sockets.push_back(user + "/pulse/native");
  sockets.push_back("/run/pulse/native");
  return sockets;
}

std::array<std::uint8_t, kCookieSize> cookie(const Environment& environment) {
  std::vector<std::string> files;
  if (const std::string named = value(environment, "PULSE_COOKIE"); !named.empty()) {
    // A named file replaces the usual places, even if it cannot be read.
    files.push_back(named);
  } else {
    const std::string home = value(environment, "HOME");
    const std::string config = value(environment, "XDG_CONFIG_HOME");
    if (!config.empty()) files.push_back(config + "/pulse/cookie");
    if (!home.empty()) {
      if (config.empty()) files.push_back(home + "/.config/pulse/cookie");
      files.push_back(home + "/.pulse-cookie");
    }
  }
  std::array<std::uint8_t, kCookieSize> read{};
  for (const std::string& file : files) {
    std::ifstream in(file, std::ios::binary);
    // A file shorter than the array fails and the next is tried; of a longer one, the first 256
    // bytes count.
    if (in.read(reinterpret_cast<char*>(read.data()), read.size())) return read;
  }
  // Fresh zeros, because a short file may have left part of its bytes in the array.
  return {};
}

}  // namespace view::pulse
