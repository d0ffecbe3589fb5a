#include "startup/start_up.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <algorithm>
#include <cstdlib>
#include <string>

namespace view {

namespace {
bool isSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

std::string userName() {
  const passwd* user = getpwuid(geteuid());
  return user != nullptr ? user->pw_name : std::to_string(geteuid());
}
}  // namespace

bool displayAvailable() {
  // Qt tries the platforms of QT_QPA_PLATFORM in order, "name:options;name:options".
  const char* chosen = std::getenv("QT_QPA_PLATFORM");
  const std::string platforms = isSet("QT_QPA_PLATFORM") ? chosen : "xcb;wayland";
  size_t start = 0;
  while (start <= platforms.size()) {
    const size_t end = std::min(platforms.find(';', start), platforms.size());
    const std::string entry = platforms.substr(start, end - start);
    const std::string name = entry.substr(0, entry.find(':'));
    if (name == "xcb") {
      if (isSet("DISPLAY")) return true;
    } else if (name.starts_with("wayland")) {
      if (isSet("WAYLAND_DISPLAY")) return true;
    } else {
      return true;
    }
    start = end + 1;
  }
  return false;
}

void provideRuntimeFolder() {
  if (isSet("XDG_RUNTIME_DIR")) return;
  const std::string folder = QDir::tempPath().toStdString() + "/runtime-" + userName();
  mkdir(folder.c_str(), 0700);
  // Qt accepts only a folder of its own user that nobody else may enter.
  struct stat status {};
  if (lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) ||
      status.st_uid != geteuid() || chmod(folder.c_str(), 0700) != 0) {
    return;
  }
  setenv("XDG_RUNTIME_DIR", folder.c_str(), 0);
}

}  // namespace view
