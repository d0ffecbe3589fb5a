#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "forms/control.h"
#include "forms/game_state.h"
#include "forms/menu.h"
#include "forms/random.h"
#include "forms/timer.h"

namespace forms {

// A stored layout that cannot be built, or a name that the game binds and the layout lacks.
class LayoutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The height of the menu bar, which the client area gains while no top-level menu shows.
constexpr int kMenuBarTwips = 285;

struct FormLook {
  std::string name;
  int width = 0;  // stored client size, twips
  int height = 0;
  std::optional<int> left;  // stored place of the client area on the screen
  std::optional<int> top;
  bool maximizeButton = false;
  Color backColor;
  std::string picture;
  std::string icon;
  Cursor cursor;
};

// The one window of a game: its controls, menus, timers and game state, a virtual clock,
// and the platform services handlers call (random draws, the beep, ending the program).
// Inputs arrive one at a time through the event methods; each handler runs to its end.
class Window : private ControlOwner {
 public:
  Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Binding by name; a missing name is a LayoutError naming it.
  Control& control(const std::string& name, std::optional<int> index = {});
  MenuItem& menu(const std::string& name, std::optional<int> index = {});
  Timer& timer(const std::string& name);
  Value& field(const std::string& name) { return state_.field(name); }
  Control* findControl(const std::string& name, std::optional<int> index = {});
  MenuItem* findMenu(const std::string& name, std::optional<int> index = {});
  Timer* findTimer(const std::string& name);
  GameState& state() { return state_; }

  const FormLook& look() const { return look_; }
  const std::string& caption() const { return caption_; }
  void setCaption(const std::string& caption);
  const std::vector<Control*>& topControls() const { return topControls_; }
  const std::vector<std::unique_ptr<Control>>& allControls() const { return controls_; }
  const std::vector<std::unique_ptr<MenuItem>>& menus() const { return menus_; }
  const std::vector<std::unique_ptr<Timer>>& timers() const { return timers_; }
  // The control that takes a key now, or nullptr: the layout's one key receiver; or, of
  // several listed, the one shown most recently that still shows and is enabled, after the
  // one of them that names that key as its own.
  Control* keyReceiver(int code) const;
  bool menuBarShown() const;
  int clientHeight() const { return look_.height + (menuBarShown() ? 0 : kMenuBarTwips); }

  // Platform services for handlers.
  int randomDraw(int n) { return random_.draw(n); }
  void reseedRandom() { random_.reseedFromClock(); }
  void beep();
  void end();
  Random& random() { return random_; }
  long now() const { return now_; }

  // The window's own handlers.
  std::function<void()> onLoad;
  std::function<void()> onClick;
  std::function<void(int)> onKeyDown;
  std::function<void(int)> onKeyUp;
  std::function<void()> beepSink;  // the host plays the sound

  // Inputs.
  void load();
  void click(Control& control);
  void click(MenuItem& item);
  void clickAt(int x, int y);
  void clickWindow() { run(onClick); }
  void keyDown(int code);
  void keyUp(int code);
  // Enter while a text box has the keys: presses the default button where one shows and is
  // enabled, and reports whether it did; the key receiver never gets it.
  bool pressDefaultButton();
  void type(Control& textBox, const std::string& text);
  void advance(long ms) { runUntil(now_ + ms); }
  void runUntil(long time);
  long nextDue() const;
  // What the handlers have changed so far, beyond what changed() tells: the game state, the
  // timers' settings, the random draws, the beeps and the end. Ticks that leave it and
  // changed() as they were did nothing, and would do nothing again.
  struct Revision {
    std::uint64_t values = 0;
    unsigned long timerSettings = 0, randomUses = 0;
    int beeps = 0;
    bool ended = false;
    bool operator==(const Revision&) const = default;
  };
  Revision revision() const;
  // For a window that every due tick would leave as it is: moves the clock to time as if they
  // had run, each timer keeping its phase.
  void passTicksUntil(long time);

  // The control a click at x, y of the client area lands on, or nullptr for the window.
  Control* controlAt(int x, int y) const;

  int beeps() const { return beeps_; }
  bool ended() const { return ended_; }
  // Whether anything that the view shows has changed since the view last took the change;
  // each control keeps its own flag besides. A new window counts as changed.
  bool changed() const { return changed_; }
  bool takeChange() { return std::exchange(changed_, false); }
  // The controls whose own flag was set since the view last took them.
  void takeChangedControls(std::vector<Control*>& into) {
    into.clear();
    into.swap(changedControls_);
  }
  // Marks the window and every control changed, for a view that shows them afresh.
  void markAllChanged();

 private:
  friend class LayoutBuilder;
  void run(const std::function<void()>& handler);
  void noteShownKeyReceivers();

  FormLook look_;
  std::string caption_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<Control*> topControls_;
  std::vector<std::unique_ptr<MenuItem>> menus_;
  std::vector<std::unique_ptr<Timer>> timers_;
  TimerQueue timerQueue_;
  std::map<std::string, Control*> controlNames_;
  std::map<std::string, MenuItem*> menuNames_;
  std::map<std::string, Timer*> timerNames_;
  struct KeyReceiver {
    Control* control;
    bool shown;             // as the end of the last handler left it
    std::vector<int> keys;  // the keys it takes before the others while it shows
  };
  std::vector<KeyReceiver> keyReceivers_;  // the most recently shown first
  Control* defaultButton_ = nullptr;
  GameState state_;
  Random random_;
  long now_ = 0;
  int beeps_ = 0;
  bool ended_ = false;
  unsigned long visibilityNoted_ = 0;  // as many as the key receivers have been checked for
};

}  // namespace forms
