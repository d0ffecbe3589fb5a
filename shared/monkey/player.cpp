/*
 * Draws the next event for a window by weighted chance. A planned burst is used up first;
 * otherwise a kind of action is picked, then its target, key or text, and the result may start a
 * new burst. Weights favour what a player could really do, yet leave hidden and disabled targets a
 * small chance. All randomness comes from one generator, so adding, removing or reordering draws
 * changes what a given seed plays. Planned events hold raw pointers into the window, so newWindow
 * must be called before next is given another one.
 */
#include "monkey/player.h"

#include <algorithm>

namespace monkey {

namespace {
// The keys the games listen to most: arrows, Enter, Space, Escape.
const std::vector<int> kGameKeys{37, 38, 39, 40, 37, 38, 39, 40, 13, 32, 27};
// Further keys a keyboard sends: letters, digits, the keypad, function and editing keys.
std::vector<int> keyboardKeys() {
  std::vector<int> keys{8, 9, 16, 17, 18, 33, 34, 35, 36, 45, 46};
  for (int c = 'A'; c <= 'Z'; ++c) keys.push_back(c);
  for (int c = '0'; c <= '9'; ++c) keys.push_back(c);
  for (int c = 96; c <= 105; ++c) keys.push_back(c);
  for (int c = 112; c <= 123; ++c) keys.push_back(c);
  return keys;
}
const std::vector<int> kKeyboardKeys = keyboardKeys();

const std::vector<std::string> kWords{"Sam",         "a",    "Bob the Great", "zz",
                                      "Hello world", "x y",  "ROBIN",         "nobody",
                                      "  ",          "0x1F", "NaN",           "-"};
// Includes values at the edges of number types: 2147483648 is one more than a signed 32-bit
// integer holds, and the twenty nines exceed 64 bits.
const std::vector<std::string> kNumbers{
    "0",  "1",          "7",       "42", "-1", "100", "3.5", "1e308", "99999999999999999999",
    "-0", "2147483648", "0.000001"};
// Characters beyond ASCII a player can type: accents, other scripts, symbols, emoji.
const std::vector<std::string> kWide{"é", "ß", "Ω", "ж", "日", "本", "€", "✓", "😀", "ﬁ"};

bool catchesClicks(const forms::Control& c) {
  return c.kind() != forms::Kind::Shape && c.kind() != forms::Kind::Line;
}

bool live(const forms::Control& c) {
  return c.shows() && c.enabledWithContainers();
}

// Collects items at every depth below the given one, leaving out those captioned "-". Items with
// children of their own are included as well, ahead of their children.
void leaves(const forms::MenuItem& item, std::vector<forms::MenuItem*>& into) {
  for (auto& child : item.items()) {
    if (child->caption() != "-") into.push_back(child.get());
    leaves(*child, into);
  }
}
}  // namespace

void Player::newWindow() {
  planned_.clear();
  held_.clear();
}

// Matches by scenario line, not by pointer, so what was learned in one window still holds in the
// next.
double Player::endingWeight(const std::string& line) const {
  return endings_.count(line) ? 0.01 : 1;
}

// Returns an index with a chance in proportion to its weight. With {50, 30, 15, 5} and a roll of
// 0.85, at starts at 85, drops to 35, then to 5, which is below 15, so the index is 2. The weights
// must not be empty.
std::size_t Player::pick(const std::vector<double>& weights) {
  double total = 0;
  for (double w : weights) total += w;
  double at = random_.uniform() * total;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    if (at < weights[i]) return i;
    at -= weights[i];
  }
  // Reached only if rounding leaves at no smaller than the last weight.
  return weights.size() - 1;
}

// Planned events are returned without looking at the window again, so a burst may go on clicking a
// control that has since been hidden or disabled. They never start another burst.
Event Player::next(forms::Window& window) {
  if (!planned_.empty()) {
    Event e = planned_.front();
    planned_.pop_front();
    return e;
  }
  Event e = draw(window);
  if (e.kind != Event::Kind::Advance && chance(0.25)) planBurst(e);
  return e;
}

// The same action again a few times, with short waits between, as when walking somewhere.
void Player::planBurst(const Event& event) {
  // Up to 12 repeats, each with a 70% chance of a wait of 10 to 400 ms before it, so a burst adds
  // at most 24 events.
  const int times = between(1, 12);
  for (int i = 0; i < times; ++i) {
    if (chance(0.7)) planned_.push_back(Event::wait(between(10, 400)));
    planned_.push_back(event);
  }
}

Event Player::draw(forms::Window& window) {
  // A box that takes typing now is typed into more, as a player fills in a form.
  const bool boxShows =
      std::any_of(window.allControls().begin(), window.allControls().end(),
                  [](auto& c) { return c->kind() == forms::Kind::TextBox && live(*c); });
  // The order of the weights must match the cases below. With a live text box they add up to 116
  // and typing gets 20 of them, about 17%; without one it gets 2 of 98, about 2%.
  switch (pick({30, 8, 5, 25, 6, boxShows ? 20.0 : 2.0, 22})) {
    case 0:
      return click(window);
    case 1:
      return clickMenu(window);
    case 2:
      return clickAnywhere(window);
    case 3:
      return key();
    case 4:
      return holdOrRelease();
    case 5:
      return type(window);
    default:
      return wait();
  }
}

Event Player::click(forms::Window& window) {
  std::vector<forms::Control*> candidates;
  std::vector<double> weights;
  for (auto& c : window.allControls()) {
    if (!catchesClicks(*c)) continue;
    candidates.push_back(c.get());
    // A live control with a handler weighs 10, but 0.1 once its click is known to end the program,
    // which is less than the 0.2 of a control that is hidden or disabled.
    const double w = live(*c) ? (c->onClick ? 10 : 0.5) : 0.2;
    weights.push_back(w * endingWeight("click " + c->displayName()));
  }
  if (candidates.empty()) return clickAnywhere(window);
  return Event::clickOn(candidates[pick(weights)]);
}

Event Player::clickMenu(forms::Window& window) {
  std::vector<forms::MenuItem*> candidates;
  for (auto& top : window.menus()) {
    candidates.push_back(top.get());
    leaves(*top, candidates);
  }
  // A control of the same name would take the click of the scenario line instead.
  std::erase_if(candidates, [&](forms::MenuItem* m) {
    return m->displayName() == "Form" || window.findControl(m->name(), m->index());
  });
  if (candidates.empty()) return clickAnywhere(window);
  std::vector<double> weights;
  for (forms::MenuItem* m : candidates)
    weights.push_back((m->reachable() ? 5 : 0.3) * endingWeight("click " + m->displayName()));
  return Event::clickOn(candidates[pick(weights)]);
}

Event Player::clickAnywhere(forms::Window& window) {
  // Lets clicks land up to 300 twips outside the client area on every side.
  const int margin = 300;
  return Event::clickAt(between(-margin, window.look().width + margin),
                        between(-margin, window.clientHeight() + margin));
}

int Player::keyCode() {
  const double roll = random_.uniform();
  // draw(n) gives 1 to n, hence the minus one for an index. The arrows are listed twice, so they
  // take 8 of the 11 places.
  if (roll < 0.7) return kGameKeys[random_.draw(static_cast<int>(kGameKeys.size())) - 1];
  if (roll < 0.95) return kKeyboardKeys[random_.draw(static_cast<int>(kKeyboardKeys.size())) - 1];
  return between(1, 254);
}

Event Player::key() {
  return Event::keyEvent(Event::Kind::Key, keyCode());
}

// Held keys go down, repeat and come up again, several at once at times.
Event Player::holdOrRelease() {
  // Releases only keys that went down through this method. Pressing a key already in the set adds
  // nothing to it but still sends another KeyDown, which is how a repeat comes about.
  if (!held_.empty() && chance(0.5)) {
    auto it = held_.begin();
    std::advance(it, random_.draw(static_cast<int>(held_.size())) - 1);
    // Copied before the erase, which invalidates the iterator.
    const int code = *it;
    held_.erase(it);
    return Event::keyEvent(Event::Kind::KeyUp, code);
  }
  const int code = keyCode();
  held_.insert(code);
  return Event::keyEvent(Event::Kind::KeyDown, code);
}

std::string Player::text() {
  auto any = [this](const std::vector<std::string>& from) {
    return from[random_.draw(static_cast<int>(from.size())) - 1];
  };
  switch (pick({15, 25, 25, 15, 10, 10})) {
    case 0:
      return "";
    case 1:
      return chance(0.5) ? any(kNumbers) : std::to_string(between(-1000, 100000));
    case 2:
      return any(kWords);
    case 3: {
      std::string s;
      for (int i = between(1, 40); i > 0; --i) s += static_cast<char>(between(32, 126));
      return s;
    }
    case 4: {
      std::string s;
      // Each piece is a whole string, as one wide character takes several bytes in UTF-8.
      for (int i = between(1, 20); i > 0; --i) s += chance(0.5) ? any(kWide) : any(kWords);
      return s;
    }
    default:
      // One wide letter many times over, to strain limits on length and width.
      return std::string(static_cast<std::size_t>(between(100, 2000)), 'W');
  }
}

Event Player::type(forms::Window& window) {
  std::vector<forms::Control*> boxes;
  std::vector<double> weights;
  for (auto& c : window.allControls()) {
    if (c->kind() != forms::Kind::TextBox) continue;
    boxes.push_back(c.get());
    weights.push_back(live(*c) ? 10 : 0.5);
  }
  if (boxes.empty()) return key();
  return Event::typing(boxes[pick(weights)], text());
}

// Mostly short waits, now and then long ones for what takes its time.
Event Player::wait() {
  static const std::vector<std::pair<int, int>> spans{
      {1, 100}, {100, 1000}, {1000, 5000}, {5000, 30000}};
  const auto [low, high] = spans[pick({50, 30, 15, 5})];
  return Event::wait(between(low, high));
}

}  // namespace monkey
