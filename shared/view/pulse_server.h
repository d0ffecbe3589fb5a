#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "view/pulse_message.h"

namespace view::pulse {

// Looks up an environment variable; null where it is not set.
using Environment = std::function<const char*(const char*)>;

// The sockets where the desktop's sound server may listen, in the order to try them: those
// that PULSE_SERVER names (addresses of other kinds are skipped), else the user's own server
// and then the system-wide one.
std::vector<std::string> serverSockets(const Environment& environment);

// The user's cookie for the server, or zeros where there is none to read; a server that
// knows the user by the socket's credentials does without it.
std::array<std::uint8_t, kCookieSize> cookie(const Environment& environment);

}  // namespace view::pulse
