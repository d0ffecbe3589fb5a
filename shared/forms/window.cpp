/*
 * Turns inputs and due timers into handler calls, one after another, on a virtual clock that never
 * runs backwards. The handlers go through run(), which starts none after end() and then brings the
 * order of the key receivers up to date. runUntil() lets timers tick in the order they fall due,
 * while passTicksUntil() moves the clock without running them.
 */
#include "forms/window.h"

#include <algorithm>

#include "forms/indexed_name.h"
#include "forms/key_codes.h"

namespace forms {

namespace {
template <typename T>
T* lookUp(const std::map<std::string, T*>& names, const std::string& name) {
  auto it = names.find(name);
  return it == names.end() ? nullptr : it->second;
}

// Shapes and lines let a click through to whatever lies beneath.
bool catchesClicks(const Control& c) {
  return c.kind() != Kind::Shape && c.kind() != Kind::Line;
}

// The maximum length counts characters, not the bytes of their UTF-8 encoding.
std::string firstCharacters(const std::string& text, int count) {
  std::size_t end = 0;
  for (int taken = 0; end < text.size() && taken < count; ++taken) {
    // Takes one lead byte, then its continuation bytes (10xxxxxx), so a two-byte "é" counts once
    // and is never split.
    ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  }
  return text.substr(0, end);
}

bool contains(const Control& c, int x, int y) {
  // The right and bottom edges lie outside: left 100 and width 50 cover 100 to 149.
  return x >= c.left() && y >= c.top() && x < c.left() + c.width() && y < c.top() + c.height();
}

// Topmost first: windowed kinds over windowless ones, earlier listed on top within each.
Control* hit(const std::vector<Control*>& siblings, int x, int y) {
  for (bool windowed : {true, false}) {
    for (Control* c : siblings) {
      if (isWindowed(c->kind()) != windowed || !c->visible() || !catchesClicks(*c)) continue;
      if (!contains(*c, x, y)) continue;
      // Children are placed relative to the container's inner area: x 130 in a container at 100
      // with an inset of 2 becomes 28. Where no child is hit, the container itself takes the
      // click.
      if (c->isContainer()) {
        const int inset = c->innerOffset();
        if (Control* inner = hit(c->children(), x - c->left() - inset, y - c->top() - inset))
          return inner;
      }
      return c;
    }
  }
  return nullptr;
}
}  // namespace

Window::Window() {
  // The clock is read at each call, not here. The lambda holds this, which stays right because a
  // Window cannot be copied.
  random_.setClock([this] { return static_cast<std::uint64_t>(now_); });
}

Control* Window::findControl(const std::string& name, std::optional<int> index) {
  return lookUp(controlNames_, indexedName(name, index));
}
MenuItem* Window::findMenu(const std::string& name, std::optional<int> index) {
  return lookUp(menuNames_, indexedName(name, index));
}
Timer* Window::findTimer(const std::string& name) {
  return lookUp(timerNames_, name);
}

Control& Window::control(const std::string& name, std::optional<int> index) {
  if (Control* c = findControl(name, index)) return *c;
  throw LayoutError("the layout has no control " + indexedName(name, index));
}
MenuItem& Window::menu(const std::string& name, std::optional<int> index) {
  if (MenuItem* m = findMenu(name, index)) return *m;
  throw LayoutError("the layout has no menu item " + indexedName(name, index));
}
Timer& Window::timer(const std::string& name) {
  if (Timer* t = findTimer(name)) return *t;
  throw LayoutError("the layout has no timer " + name);
}

void Window::markAllChanged() {
  changed_ = true;
  for (auto& c : controls_)
    if (!c->changed_) c->noteChange();
}

void Window::setCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  changed_ = true;
}

bool Window::menuBarShown() const {
  return std::any_of(menus_.begin(), menus_.end(), [](auto& m) { return m->visible(); });
}

void Window::beep() {
  // Counted even when no sink is set, since revision() reports the number.
  ++beeps_;
  if (beepSink) beepSink();
}

void Window::end() {
  // The handler that calls this still runs to its end; later ones do not start, and runUntil()
  // stops ticking.
  ended_ = true;
}

void Window::run(const std::function<void()>& handler) {
  if (handler && !ended_) handler();
  // Unless some control was shown or hidden since the last check, no receiver came into sight.
  if (visibilityNoted_ != visibilityChanges_) noteShownKeyReceivers();
}

// Receivers that came into sight during a handler move to the front, in the order listed.
void Window::noteShownKeyReceivers() {
  visibilityNoted_ = visibilityChanges_;
  // With fewer than two receivers there is no order to keep.
  if (keyReceivers_.size() < 2) return;
  auto front = keyReceivers_.begin();
  for (auto it = keyReceivers_.begin(); it != keyReceivers_.end(); ++it) {
    const bool shows = it->control->shows();
    const bool cameIntoSight = shows && !it->shown;
    it->shown = shows;
    // front moves on after each rotation, so newcomers keep their order: if B and C of A, B, C
    // appear, the list becomes B, A, C and then B, C, A.
    if (cameIntoSight) std::rotate(front++, it, it + 1);
  }
}

Control* Window::keyReceiver(int code) const {
  // A sole receiver is returned even while hidden or disabled; keyDown() and keyUp() check
  // enabled() themselves.
  if (keyReceivers_.size() == 1) return keyReceivers_.front().control;
  Control* latest = nullptr;
  for (const KeyReceiver& r : keyReceivers_) {
    if (!r.control->shows() || !r.control->enabled()) continue;
    if (std::find(r.keys.begin(), r.keys.end(), code) != r.keys.end()) return r.control;
    // The list starts with the most recently shown, so the first usable one is the fallback, but
    // the search goes on for one that names the key.
    if (!latest) latest = r.control;
  }
  return latest;
}

void Window::load() {
  run(onLoad);
}

void Window::click(Control& control) {
  if (control.shows() && control.enabledWithContainers()) run(control.onClick);
}

void Window::click(MenuItem& item) {
  if (item.reachable()) run(item.onClick);
}

Control* Window::controlAt(int x, int y) const {
  return hit(topControls_, x, y);
}

void Window::clickAt(int x, int y) {
  if (Control* target = controlAt(x, y)) {
    // A disabled control still swallows the click; it does not fall through to the window.
    if (target->enabledWithContainers()) run(target->onClick);
  } else {
    clickWindow();
  }
}

bool Window::pressDefaultButton() {
  if (!defaultButton_ || !defaultButton_->shows() || !defaultButton_->enabledWithContainers())
    return false;
  run(defaultButton_->onClick);
  // True even if the button has no handler: the key is used up.
  return true;
}

void Window::keyDown(int code) {
  if (code == keys::kReturn && pressDefaultButton()) return;
  // Once the layout lists receivers, the window's own key handler is not called, even when none of
  // them can take the key.
  if (!keyReceivers_.empty()) {
    Control* receiver = keyReceiver(code);
    if (receiver && receiver->enabled() && receiver->onKeyDown)
      run([&] { receiver->onKeyDown(code); });
  } else if (onKeyDown) {
    run([&] { onKeyDown(code); });
  }
}

void Window::keyUp(int code) {
  if (!keyReceivers_.empty()) {
    Control* receiver = keyReceiver(code);
    if (receiver && receiver->enabled() && receiver->onKeyUp) run([&] { receiver->onKeyUp(code); });
  } else if (onKeyUp) {
    run([&] { onKeyUp(code); });
  }
}

void Window::type(Control& textBox, const std::string& text) {
  if (textBox.kind() != Kind::TextBox || !textBox.shows() || !textBox.enabledWithContainers())
    return;
  // Replaces the whole text; a maximum length of 0 means no limit.
  textBox.setText(textBox.maxLength() > 0 ? firstCharacters(text, textBox.maxLength()) : text);
}

long Window::nextDue() const {
  const Timer* next = timerQueue_.first();
  return next ? next->due() : -1;
}

Window::Revision Window::revision() const {
  return {Value::latestStamp(), timerQueue_.settingsChanges(), random_.uses(), beeps_, ended_};
}

void Window::passTicksUntil(long time) {
  // A timer with interval 100 counting from 50 and moved to 370 restarts its count at 350, so it
  // is next due at 450.
  for (auto& timer : timers_) timer->passTicksUntil(time);
  now_ = std::max(now_, time);
}

void Window::runUntil(long time) {
  while (!ended_) {
    Timer* next = timerQueue_.takeDue(time);
    if (!next) break;
    // An interval shortened below the time already counted falls due at once.
    now_ = std::max(now_, next->due());
    // If an interval is cut from 1000 to 200 after 500 were counted, the tick runs at 500 and the
    // next falls due at 700. Restarting before the handler means that an interval it writes counts
    // from this tick.
    next->restartCountAt(now_);
    // The flag is set aside so that afterwards it tells of this tick alone; the earlier state is
    // merged back below.
    const bool changedBefore = std::exchange(changed_, false);
    run(next->onTimer);
    if (changed_) next->lastShowingTick_ = now_;
    changed_ = changed_ || changedBefore;
  }
  // The clock reaches time even when nothing was due or a handler ended the game.
  now_ = std::max(now_, time);
}

}  // namespace forms
