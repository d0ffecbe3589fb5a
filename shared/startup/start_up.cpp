/*
 * Reads and sets the environment variables that decide how Qt opens its display, and words the
 * reasons why it cannot. choosePlatform may set QT_QPA_PLATFORM, which platformNames then reads
 * for both missingDisplay and failedDisplay; these ask missingFor about one platform after another
 * and join the reasons. What passes between these steps is the process's environment, so the
 * changes have to be made before Qt reads it.
 */
#include "startup/start_up.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QLibraryInfo>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace view {

namespace {
// A variable that is set but empty counts as unset.
bool isSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

std::string valueOf(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Empty parts are kept: "a;;b" gives three parts, and an empty text gives one empty part. With no
// separator left, end is the text's size and start moves one past it, which ends the loop.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = std::min(text.find(separator, start), text.size());
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// The names of the platforms Qt tries in order: QT_QPA_PLATFORM is "name:options;name:options".
std::vector<std::string> platformNames() {
  std::vector<std::string> names;
  const std::string chosen = isSet("QT_QPA_PLATFORM") ? valueOf("QT_QPA_PLATFORM") : "xcb;wayland";
  for (const std::string& entry : split(chosen, ';'))
    names.push_back(entry.substr(0, entry.find(':')));
  return names;
}

bool isWayland(const std::string& platform) {
  return platform.starts_with("wayland");
}

// Whether Qt finds the plugin of a platform that needs a display, where Qt looks for it.
bool pluginInstalled(const std::string& platform) {
  // xcb gives libqxcb.so and wayland gives libqwayland-generic.so, while a name such as
  // wayland-egl is used as it is: libqwayland-egl.so.
  const std::string file =
      "libq" + (platform == "wayland" ? std::string("wayland-generic") : platform) + ".so";
  std::vector<std::string> folders = split(valueOf("QT_QPA_PLATFORM_PLUGIN_PATH"), ':');
  for (const std::string& folder : split(valueOf("QT_PLUGIN_PATH"), ':'))
    folders.push_back(folder + "/platforms");
  folders.push_back(QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString() + "/platforms");
  // An unset QT_QPA_PLATFORM_PLUGIN_PATH arrives as one empty part, which is skipped; otherwise
  // the file would be looked for in the root folder.
  return std::any_of(folders.begin(), folders.end(), [&](const std::string& folder) {
    return !folder.empty() && access((folder + "/" + file).c_str(), F_OK) == 0;
  });
}

// What a platform lacks before Qt tries it, or "".
std::string missingFor(const std::string& platform) {
  if (platform == "xcb") {
    if (!isSet("DISPLAY")) return "DISPLAY is not set";
    if (!pluginInstalled(platform))
      return "Qt's plugin for X is not installed (Debian's libqt6gui6)";
  } else if (isWayland(platform)) {
    if (!isSet("WAYLAND_DISPLAY")) return "WAYLAND_DISPLAY is not set";
    if (!pluginInstalled(platform))
      return "Qt's plugin for Wayland (" + platform + ") is not installed (Debian's qt6-wayland)";
  }
  return "";
}

std::string joined(const std::vector<std::string>& reasons) {
  std::string text;
  for (const std::string& reason : reasons) text += (text.empty() ? "" : ", and ") + reason;
  return "No display to open the window on: " + text + ".";
}

// An account without a passwd entry has no name to give, so its number stands in.
std::string userName() {
  const passwd* user = getpwuid(geteuid());
  return user != nullptr ? user->pw_name : std::to_string(geteuid());
}
}  // namespace

void openMissingStandardStreams() {
  for (int stream = 0; stream <= 2; ++stream) {
    // The streams below are open by now, so the lowest free number is this one.
    if (fcntl(stream, F_GETFD) == -1) open("/dev/null", stream == 0 ? O_RDONLY : O_WRONLY);
  }
}

void choosePlatform() {
  if (isSet("QT_QPA_PLATFORM")) return;
  if (isSet("DISPLAY"))
    setenv("QT_QPA_PLATFORM", "xcb", 1);
  else if (isSet("WAYLAND_DISPLAY"))
    setenv("QT_QPA_PLATFORM", "wayland", 1);
}

std::string missingDisplay() {
  // Without this, the default pair of platforms would be gone through below and give two reasons,
  // one for each unset variable.
  if (!isSet("QT_QPA_PLATFORM") && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY"))
    return "No display to open the window on: run it on a desktop, or set DISPLAY.";
  std::vector<std::string> reasons;
  for (const std::string& platform : platformNames()) {
    const std::string missing = missingFor(platform);
    if (missing.empty()) return "";
    if (std::find(reasons.begin(), reasons.end(), missing) == reasons.end())
      reasons.push_back(missing);
  }
  return joined(reasons);
}

std::string failedDisplay() {
  std::vector<std::string> reasons;
  for (const std::string& platform : platformNames()) {
    // An empty answer here means that nothing missingFor checks was lacking, so the reason is
    // worded from the platform's own failure to open.
    std::string reason = missingFor(platform);
    if (reason.empty() && platform == "xcb")
      reason = "the display server that DISPLAY names (" + valueOf("DISPLAY") + ") does not answer";
    else if (reason.empty() && isWayland(platform))
      reason =
          "no Wayland compositor answers at WAYLAND_DISPLAY (" + valueOf("WAYLAND_DISPLAY") + ")";
    else if (reason.empty())
      reason = "Qt could not start its platform " + platform;
    if (std::find(reasons.begin(), reasons.end(), reason) == reasons.end())
      reasons.push_back(reason);
  }
  return joined(reasons);
}

void provideRuntimeFolder() {
  if (isSet("XDG_RUNTIME_DIR")) return;
  const std::string folder = QDir::tempPath().toStdString() + "/runtime-" + userName();
  // The result is not looked at: the folder may exist from an earlier run, and the checks below
  // decide whether it will do.
  mkdir(folder.c_str(), 0700);
  // Qt accepts only a folder of its own user that nobody else may enter.
  struct stat status {};
  // lstat does not follow links, so a link under this name is turned down even where it leads to a
  // folder. chmod comes last, to narrow a folder that already existed with wider rights.
  if (lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) ||
      status.st_uid != geteuid() || chmod(folder.c_str(), 0700) != 0) {
    return;
  }
  setenv("XDG_RUNTIME_DIR", folder.c_str(), 0);
}

}  // namespace view
