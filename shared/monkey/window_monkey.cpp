// window-monkey PROGRAM [--seconds S] [--seed N]
// feeds the monkey's random events to the game's real window (offscreen unless a platform
// is set) as Qt mouse and key events for S seconds (3 unless told), then ends it with its
// Exit menu item or by closing the window. Each event is printed before it is sent, so a
// crash, a sanitizer report or a hang (an event taking over 10 s) shows what led to it.
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <iostream>
#include <map>

#include "monkey/endings.h"
#include "monkey/player.h"
#include "scenario/games.h"
#include "view/form_view.h"
#include "view/keys.h"
#include "view/twips.h"

namespace {

const unsigned kStepLimitSeconds = 10;

void onHang(int) {
  const char message[] = "hang: an event did not end within the step limit\n";
  [[maybe_unused]] auto written = write(STDERR_FILENO, message, sizeof message - 1);
  abort();  // the sanitizers print where it was
}

// The Qt key, with its modifiers, that the view turns into each virtual-key code.
std::map<int, std::pair<Qt::Key, Qt::KeyboardModifiers>> qtKeys() {
  std::map<int, std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
  std::vector<int> candidates;
  for (int k = Qt::Key_Space; k <= Qt::Key_AsciiTilde; ++k) candidates.push_back(k);
  for (int k = Qt::Key_Escape; k <= Qt::Key_F12; ++k) candidates.push_back(k);
  for (int k : candidates) {
    for (Qt::KeyboardModifiers mods :
         {Qt::KeyboardModifiers{}, Qt::KeyboardModifiers{Qt::KeypadModifier}}) {
      QKeyEvent event(QEvent::KeyPress, k, mods);
      const int code = view::virtualKey(event);
      if (code && !keys.count(code)) keys[code] = {static_cast<Qt::Key>(k), mods};
    }
  }
  return keys;
}

// The path of indices from the menu bar down to an item.
bool menuPath(const std::vector<std::unique_ptr<forms::MenuItem>>& items,
              const forms::MenuItem* target, std::vector<int>& path) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    path.push_back(static_cast<int>(i));
    if (items[i].get() == target || menuPath(items[i]->items(), target, path)) return true;
    path.pop_back();
  }
  return false;
}

// Sends one event as a player's mouse and keys would make it.
class Hands {
 public:
  Hands(view::FormView& view, forms::Window& window) : view_(view), window_(window) {
    for (QWidget* child : view.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (auto* bar = qobject_cast<QMenuBar*>(child))
        bar_ = bar;
      else
        client_ = child;
    }
  }

  // False when a player could not do it in this window (a click outside, a key the view
  // does not take).
  bool send(const monkey::Event& e) {
    using K = monkey::Event::Kind;
    switch (e.kind) {
      case K::Click:
        return e.control ? clickAt(centre(*e.control)) : clickMenu(e.menu);
      case K::ClickAt:
        return clickAt({view::toPixels(e.x), view::toPixels(e.y)});
      case K::Key:
      case K::KeyDown:
      case K::KeyUp:
        return key(e.kind, e.code);
      case K::Type:
        return type(*e.control, e.text);
      case K::Advance:
        QTest::qWait(static_cast<int>(std::min<long>(e.ms, 60)));
        return true;
    }
    return false;
  }

  bool clickMenu(const forms::MenuItem* item) {
    std::vector<int> path;
    if (!bar_->isVisible() || !menuPath(window_.menus(), item, path)) return false;
    QAction* action = bar_->actions().value(path[0]);
    if (!action || !action->isVisible()) return false;
    QTest::mouseClick(bar_, Qt::LeftButton, {}, bar_->actionGeometry(action).center());
    for (std::size_t level = 1; level < path.size(); ++level) {
      QMenu* menu = action->menu();
      action = menu ? menu->actions().value(path[level]) : nullptr;
      if (!menu || !menu->isVisible() || !action || !action->isVisible()) break;
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    }
    closePopups();
    return true;
  }

 private:
  QPoint centre(const forms::Control& c) const {
    int x = c.left() + c.width() / 2, y = c.top() + c.height() / 2;
    for (const forms::Control* in = c.container(); in; in = in->container()) {
      x += in->left() + in->innerOffset();
      y += in->top() + in->innerOffset();
    }
    return {view::toPixels(x), view::toPixels(y)};
  }

  bool clickAt(QPoint at) {
    if (!client_->rect().contains(at)) return false;
    QWidget* target = client_->childAt(at);
    if (!qobject_cast<QLineEdit*>(target)) target = client_;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(client_, at));
    return true;
  }

  bool key(monkey::Event::Kind kind, int code) {
    static const auto keys = qtKeys();
    auto it = keys.find(code);
    if (it == keys.end()) return false;
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &view_;
    const auto [qtKey, mods] = it->second;
    using K = monkey::Event::Kind;
    if (kind != K::KeyUp) QTest::keyPress(target, qtKey, mods);
    if (kind != K::KeyDown) QTest::keyRelease(target, qtKey, mods);
    return true;
  }

  // Clicks into the box, selects all and types the text, cut short to keep the run quick;
  // characters beyond one UTF-16 unit are left out, as QTest types unit by unit.
  bool type(const forms::Control& box, const std::string& text) {
    if (!box.shows()) return false;
    const QPoint at = centre(box);
    if (!clickAt(at)) return false;
    auto* edit = qobject_cast<QLineEdit*>(client_->childAt(at));
    if (!edit) return false;
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QString typed;
    for (QChar c : QString::fromStdString(text).left(40))
      if (!c.isSurrogate()) typed += c;
    QTest::keyClicks(edit, typed);
    return true;
  }

  void closePopups() {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  }

  view::FormView& view_;
  forms::Window& window_;
  QMenuBar* bar_ = nullptr;
  QWidget* client_ = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
  const forms::GameDefinition* game = argc >= 2 ? scenario::findGame(argv[1]) : nullptr;
  double seconds = 3;
  std::uint64_t seed = 1;
  bool usage = !game || argc % 2 != 0;
  for (int i = 2; !usage && i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--seconds")
      seconds = std::stod(argv[i + 1]);
    else if (flag == "--seed")
      seed = std::stoull(argv[i + 1]);
    else
      usage = true;
  }
  if (usage) {
    std::cerr << "usage: window-monkey PROGRAM [--seconds S] [--seed N]\n";
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  signal(SIGALRM, onHang);
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  monkey::Player player(seed);
  const std::vector<std::string> endings = monkey::endingClicks(*game, [](const std::string&) {});
  for (const std::string& line : endings) player.noteEnding(line);

  forms::Session session(*game);
  forms::Window& window = session.window();
  window.load();
  auto view = std::make_unique<view::FormView>(session, view::FormView::Clock::Live);
  view->show();
  QApplication::processEvents();
  Hands hands(*view, window);
  QElapsedTimer clock;
  clock.start();
  long sent = 0, skipped = 0;
  while (clock.elapsed() < seconds * 1000 && view->isVisible()) {
    const monkey::Event event = player.next(window);
    std::cout << sent + skipped + 1 << ": " << monkey::scenarioLine(event) << std::endl;
    alarm(kStepLimitSeconds);
    (hands.send(event) ? sent : skipped)++;
    QApplication::processEvents();
    alarm(0);
  }

  // The end: the game's Exit menu item when it has one (every second seed), else closing.
  std::string how = "the window closed itself";
  alarm(kStepLimitSeconds);
  if (view->isVisible()) {
    const forms::MenuItem* exit = nullptr;
    for (const std::string& line : endings)
      for (auto& top : window.menus())
        if (!exit && seed % 2 == 0) {
          std::vector<const forms::MenuItem*> all{top.get()};
          for (std::size_t i = 0; i < all.size(); ++i)
            for (auto& child : all[i]->items()) all.push_back(child.get());
          for (const forms::MenuItem* m : all)
            if ("click " + m->displayName() == line && m->reachable()) exit = m;
        }
    if (exit) {
      how = "Exit";
      hands.clickMenu(exit);
    }
    if (view->isVisible()) {
      how = "closing the window";
      view->close();
    }
  }
  QApplication::processEvents();
  alarm(0);
  const bool closed = !view->isVisible() && window.ended();
  std::cout << game->program << " seed " << seed << ": " << sent << " events through the window"
            << " (" << skipped << " a player could not make here), ended by " << how << ": "
            << (closed ? "no fault" : "the window did not close") << std::endl;
  view.reset();
  return closed ? 0 : 1;
}
