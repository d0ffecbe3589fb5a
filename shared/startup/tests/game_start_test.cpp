// A game's real process started in sessions where no window can open, with a closed standard
// stream, and with Qt's own options on its command line; and a game whose layout fails.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "startup/run.h"

namespace {

using namespace std::chrono_literals;

// A started game: its process id and the read end of its standard error.
struct Started {
  pid_t pid;
  int errors;
};

// Starts the game with the variables given ("NAME=value"; those of a session's display are
// cleared first), with `arguments` after its name and fd 2 closed when `closeErrors`.
Started start(const std::vector<std::string>& variables, const std::vector<std::string>& arguments,
              bool closeErrors = false) {
  int pipeFds[2];
  EXPECT_EQ(pipe(pipeFds), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"})
      unsetenv(name);
    for (const std::string& variable : variables) putenv(const_cast<char*>(variable.c_str()));
    dup2(pipeFds[1], closeErrors ? 1 : 2);
    if (closeErrors) close(2);
    close(pipeFds[0]);
    close(pipeFds[1]);
    std::vector<char*> argv{const_cast<char*>(GAME_PROGRAM)};
    for (const std::string& argument : arguments)
      argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(GAME_PROGRAM, argv.data());
    _exit(127);
  }
  close(pipeFds[1]);
  return {pid, pipeFds[0]};
}

std::string readAll(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  close(fd);
  return text;
}

// How a process ended: "exit N" or "signal N".
std::string ending(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? "exit " + std::to_string(WEXITSTATUS(status))
                           : "signal " + std::to_string(WTERMSIG(status));
}

// A display number no X server answers at on this machine.
std::string deadDisplay() {
  int number = 9100;
  while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number))) ++number;
  std::string display = ":";
  display += std::to_string(number);
  return display;
}

struct FailedStart {
  std::vector<std::string> variables;
  std::string message;  // what the game's standard error begins with
};

TEST(GameStart, AStartThatCannotOpenAWindowSaysWhyAndExitsWithOne) {
  char pattern[] = "/tmp/game_start_test.XXXXXX";
  const std::string runtime = mkdtemp(pattern);
  const std::string dead = deadDisplay();
  const std::string noDisplay = "No display to open the window on: ";
  const FailedStart starts[] = {
      {{"DISPLAY=" + dead},
       noDisplay + "the display server that DISPLAY names (" + dead + ") does not answer.\n"},
      {{"QT_QPA_PLATFORM=xcb", "DISPLAY=" + dead},
       noDisplay + "the display server that DISPLAY names (" + dead + ") does not answer.\n"},
      {{"QT_QPA_PLATFORM=wayland", "DISPLAY=" + dead}, noDisplay + "WAYLAND_DISPLAY is not set.\n"},
      // With Qt's plugin installed the compositor is missing, without it the plugin.
      {{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=wayland-none", "XDG_RUNTIME_DIR=" + runtime},
       noDisplay},
      {{"WAYLAND_DISPLAY=wayland-none", "XDG_RUNTIME_DIR=" + runtime}, noDisplay},
      {{"QT_QPA_PLATFORM=wayland-nonesuch", "WAYLAND_DISPLAY=wayland-none"},
       noDisplay +
           "Qt's plugin for Wayland (wayland-nonesuch) is not installed (Debian's qt6-wayland).\n"},
      {{}, noDisplay + "run it on a desktop, or set DISPLAY.\n"},
  };
  for (const FailedStart& failed : starts) {
    std::string session;
    for (const std::string& variable : failed.variables) session += variable + " ";
    const Started game = start(failed.variables, {});
    const std::string errors = readAll(game.errors);
    EXPECT_EQ(ending(game.pid), "exit 1") << session << errors;
    EXPECT_EQ(errors.rfind(failed.message, 0), 0u) << session << errors;
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << session << errors;
  }
  std::filesystem::remove_all(runtime);
}

// Threads the process runs, as /proc tells.
int threads(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("Threads:", 0) == 0) return std::stoi(line.substr(8));
  return 0;
}

// Waits until the game is well into its start, past where Qt opens its first files.
void waitUntilStarted(pid_t pid) {
  for (int i = 0; i < 200 && threads(pid) < 2; ++i) std::this_thread::sleep_for(50ms);
  std::this_thread::sleep_for(1s);
}

TEST(GameStart, AClosedErrorStreamIsOpenedOnNullFirst) {
  const Started game = start({"QT_QPA_PLATFORM=offscreen"}, {}, true);
  waitUntilStarted(game.pid);
  const std::string stream = "/proc/" + std::to_string(game.pid) + "/fd/2";
  std::error_code error;
  const std::filesystem::path target = std::filesystem::read_symlink(stream, error);
  EXPECT_EQ(target, "/dev/null") << error.message();
  kill(game.pid, SIGKILL);
  ending(game.pid);
  close(game.errors);
}

TEST(GameStart, QtsOwnOptionsOnTheCommandLineDoNothing) {
  // Taken by Qt, the first would end the start on a platform that does not exist.
  const Started game = start({"QT_QPA_PLATFORM=offscreen"}, {"-platform", "nonesuch", "-reverse"});
  waitUntilStarted(game.pid);
  EXPECT_EQ(waitpid(game.pid, nullptr, WNOHANG), 0) << "the game ended";
  kill(game.pid, SIGKILL);
  ending(game.pid);
  EXPECT_EQ(readAll(game.errors), "");
}

TEST(GameStart, ALayoutThatFailsEndsTheStartWithTheGamesOwnMessage) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const forms::GameDefinition broken{"Broken", "{\"nonesuch\": {}}", "broken", nullptr};
  char name[] = "Broken";
  char* argv[] = {name, nullptr};
  testing::internal::CaptureStderr();
  EXPECT_EQ(view::runGame(1, argv, broken), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Broken could not start: layout: unknown section nonesuch\n");
}

}  // namespace
