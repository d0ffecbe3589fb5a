#include "view/form_view.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QMenuBar>
#include <QMouseEvent>
#include <algorithm>
#include <limits>

#include "forms/access_keys.h"
#include "forms/key_codes.h"
#include "view/keys.h"
#include "view/look.h"
#include "view/twips.h"
#include "view/widgets.h"

namespace view {

namespace {
// The menu bar is drawn at the height the client area gains without it.
const int kMenuBarPixels = toPixels(forms::kMenuBarTwips);
// Timers of a few milliseconds run in batches, one a frame. While their ticks change what
// shows, a frame comes when the next of those falls due, but at most one every 17 ms (about
// the screen's 60 a second); right after a change, the others run at that pace too, to show
// what they make of it; then every 100 ms while they change only what does not show. Such a
// timer that has ticked since the last change, and changed nothing, is quiet: its ticks would
// change nothing until something else does, so they are passed over, with its phase kept,
// until an input or another timer changes something; a window whose timers of a few
// milliseconds are all quiet wakes only for its longer ones. The virtual clock stays exact
// either way; only when effects show is batched. Longer timers and input show at once.
const int kShortTimerMs = 25;
const qint64 kFrameMs = 17;
// A short timer whose tick changed what shows this recently counts as moving something.
const qint64 kMovingSpanMs = 2 * kShortTimerMs;
const qint64 kIdleWakeMs = 100;
const qint64 kNever = std::numeric_limits<qint64>::max();

// Alt, with or without Shift, and a letter or digit: what an access key is typed as.
bool isAltLetter(const QKeyEvent& key) {
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  if (modifiers != Qt::AltModifier && modifiers != (Qt::AltModifier | Qt::ShiftModifier))
    return false;
  const int code = virtualKey(key);
  return (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9');
}
}  // namespace

FormView::FormView(forms::Session& session, Clock clock)
    : session_(session),
      window_(session.window()),
      clock_(clock),
      pictures_(QString::fromStdString(session.definition().resourcePrefix)),
      // The caption the window is built with is the game's title, as its desktop entry
      // names it; the entry and the icon are installed under the program's name.
      beeper_({window_.caption(), session.definition().program, session.definition().program}) {
  const forms::FormLook& look = window_.look();
  Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
  if (look.maximizeButton) flags |= Qt::WindowMaximizeButtonHint;
  setWindowFlags(flags);
  setFocusPolicy(Qt::StrongFocus);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, toQColor(look.backColor, buttonFace()));
  setPalette(palette);
  if (!look.icon.empty()) setWindowIcon(pictures_.icon(look.icon));

  menuBar_ = new QMenuBar(this);
  menuBar_->setNativeMenuBar(false);
  menuBar_->setAutoFillBackground(true);
  QPalette menuPalette = menuBar_->palette();
  menuPalette.setColor(QPalette::Window, buttonFace());
  menuBar_->setPalette(menuPalette);
  client_ = new ContainerWidget(window_, nullptr, pictures_, this);
  client_->setMouseTracking(true);
  client_->installEventFilter(this);
  build(window_.topControls(), client_, client_);
  buildMenus();

  const QSize size(toPixels(look.width), toPixels(look.height) + kMenuBarPixels);
  // The stored place is the client area's, under the menu bar; the window manager puts the
  // frame around it.
  if (look.left && look.top)
    setGeometry(QRect(QPoint(toPixels(*look.left), toPixels(*look.top) - kMenuBarPixels), size));
  else
    resize(size);

  window_.markAllChanged();
  window_.beepSink = [this] { beeper_.beep(); };
  if (clock_ == Clock::Live) {
    window_.random().setClock(
        [] { return static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()); });
    realTime_.start();
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    connect(&wake_, &QTimer::timeout, this, &FormView::wakeUp);
  }
  sync();
  armWake();
}

QSize FormView::clientSize() const {
  return client_->size();
}

void FormView::prepareFirstFrame() {
  // One pixel: what is laid out is kept, and nothing large is drawn to be thrown away.
  QImage nowhere(1, 1, QImage::Format_RGB32);
  render(&nowhere);
}

void FormView::build(const std::vector<forms::Control*>& controls, QWidget* parent,
                     ContainerWidget* container) {
  std::vector<QWidget*> windowed;
  for (forms::Control* c : controls) {
    QWidget* widget = nullptr;
    switch (c->kind()) {
      case forms::Kind::PictureBox:
      case forms::Kind::Frame: {
        auto* inner = new ContainerWidget(window_, c, pictures_, parent);
        build(c->children(), inner, inner);
        widget = inner;
        break;
      }
      case forms::Kind::CommandButton:
        widget = new ButtonWidget(*c, parent);
        break;
      case forms::Kind::TextBox: {
        auto* box = new TextBoxWidget(*c, parent);
        connect(box, &QLineEdit::textEdited, this, [this, c](const QString& text) {
          input([&] { window_.type(*c, text.toStdString()); });
        });
        box->installEventFilter(this);
        widget = box;
        break;
      }
      default:
        container->addWindowless(c);
        painters_[c] = container;
    }
    if (widget) {
      widget->setFocusPolicy(c->kind() == forms::Kind::TextBox ? Qt::ClickFocus : Qt::NoFocus);
      widgets_[c] = widget;
      windowed.push_back(widget);
    }
  }
  // The first listed stands on top.
  for (auto it = windowed.rbegin(); it != windowed.rend(); ++it) (*it)->raise();
}

void FormView::buildMenus() {
  for (auto& top : window_.menus()) {
    QMenu* menu = menuBar_->addMenu(toQString(top->caption()));
    submenus_[top.get()] = menu;
    actions_[top.get()] = menu->menuAction();
    forms::MenuItem* item = top.get();
    connect(menu, &QMenu::aboutToShow, this,
            [this, item] { input([&] { window_.click(*item); }); });
    for (auto& sub : top->items()) addMenuItems(menu, *sub);
  }
}

void FormView::addMenuItems(QMenu* menu, forms::MenuItem& item) {
  QAction* action;
  if (!item.items().empty()) {
    QMenu* sub = menu->addMenu(toQString(item.caption()));
    submenus_[&item] = sub;
    action = sub->menuAction();
    for (auto& child : item.items()) addMenuItems(sub, *child);
  } else if (item.caption() == "-") {
    action = menu->addSeparator();
  } else {
    action = menu->addAction(toQString(item.caption()));
    connect(action, &QAction::triggered, this,
            [this, &item] { input([&] { window_.click(item); }); });
  }
  actions_[&item] = action;
}

void FormView::catchUp() {
  if (clock_ == Clock::Live) runTicksUntil(realTime_.elapsed());
}

FormView::Dues FormView::dues() const {
  Dues dues;
  const auto sooner = [](qint64& next, qint64 due) {
    if (next < 0 || due < next) next = due;
  };
  for (auto& timer : window_.timers()) {
    const qint64 due = timer->due();
    if (due < 0) continue;
    if (timer->interval() > kShortTimerMs) {
      sooner(dues.any, due);
      sooner(dues.longTimer, due);
      continue;
    }
    if (timer->countStart() > lastChange_) continue;  // quiet
    sooner(dues.any, due);
    sooner(dues.shortTimer, due);
    if (timer->lastShowingTick() >= 0 && window_.now() - timer->lastShowingTick() < kMovingSpanMs)
      sooner(dues.movingTimer, due);
  }
  return dues;
}

// The quiet timers' ticks before the next tick of another timer are passed over.
void FormView::runTicksUntil(qint64 time) {
  const qint64 next = dues().any;
  window_.passTicksUntil(next >= 0 ? std::min(time, next - 1) : time);
  window_.runUntil(time);
}

void FormView::noteChanges() {
  const forms::Window::Revision revision = window_.revision();
  if (window_.changed() || revision != revision_) lastChange_ = window_.now();
  revision_ = revision;
}

void FormView::input(const std::function<void()>& apply) {
  catchUp();
  apply();
  afterTicks();
}

void FormView::wakeUp() {
  lastWake_ = realTime_.elapsed();
  afterTicks();
}

void FormView::afterTicks() {
  catchUp();
  noteChanges();
  if (window_.changed()) lastFrame_ = realTime_.elapsed();
  sync();
  if (window_.ended()) {
    wake_.stop();
    close();
    return;
  }
  armWake();
}

void FormView::armWake() {
  if (clock_ != Clock::Live) return;
  const Dues due = dues();
  qint64 at = due.longTimer >= 0 ? due.longTimer : kNever;
  // Paced from the last wake too, so that a wake that showed nothing does not bring the next
  // one at once.
  const qint64 nextFrame = std::max(lastFrame_, lastWake_) + kFrameMs;
  const bool justChanged = window_.now() - lastFrame_ < kMovingSpanMs;
  if (due.movingTimer >= 0)
    at = std::min(at, std::max(due.movingTimer, nextFrame));
  else if (due.shortTimer >= 0)
    at = std::min(at, std::max(due.shortTimer, justChanged ? nextFrame : lastWake_ + kIdleWakeMs));
  if (at == kNever) {
    wake_.stop();
    return;
  }
  wake_.start(static_cast<int>(std::max<qint64>(at - realTime_.elapsed(), 0)));
}

void FormView::sync() {
  if (!window_.takeChange()) return;
  if (shownTitle_ != window_.caption()) {
    shownTitle_ = window_.caption();
    setWindowTitle(toQString(window_.caption()));
  }
  window_.takeChangedControls(changedControls_);
  for (forms::Control* c : changedControls_)
    if (c->takeChange()) syncControl(*c);
  if (containerHidden_) releaseHiddenPictures();
  syncMenus();
  layOut();
  giveKeysBackFromGoneBox();
}

void FormView::syncControl(const forms::Control& c) {
  auto painter = painters_.find(&c);
  if (painter != painters_.end()) {
    painter->second->childChanged(c);
    return;
  }
  QWidget* widget = widgets_.at(&c);
  const int inset = c.container() ? c.container()->innerOffset() : 0;
  const QRect area(toPixels(c.left() + inset), toPixels(c.top() + inset), toPixels(c.width()),
                   toPixels(c.height()));
  if (auto* container = dynamic_cast<ContainerWidget*>(widget)) {
    if (!c.visible() && container->shown()) containerHidden_ = true;
    container->place(area, c.visible());
  } else {
    widget->setGeometry(area);
    widget->setVisible(c.visible());
  }
  widget->setEnabled(c.kind() == forms::Kind::TextBox ? c.enabled() : true);
  if (auto* box = dynamic_cast<TextBoxWidget*>(widget)) {
    const QString text = toQString(c.text());
    if (box->text() != text) box->setText(text);
  }
  widget->update();
  // Buttons inside a container grey out with it.
  if (c.isContainer())
    for (const forms::Control* child : c.children())
      if (child->kind() == forms::Kind::CommandButton) widgets_.at(child)->update();
}

// A scene that is left (a frame or picture box hidden) gives back the memory of the pictures
// that no shown control uses, the window's and the cursors' aside; one shown again is loaded
// again, which costs a blinking sprite little.
void FormView::releaseHiddenPictures() {
  containerHidden_ = false;
  const forms::FormLook& look = window_.look();
  const auto& controls = window_.allControls();
  pictures_.keepOnly([&](const std::string& file) {
    if (file == look.picture || file == look.icon || file == look.cursor.picture) return true;
    return std::any_of(controls.begin(), controls.end(), [&file](const auto& control) {
      const forms::Appearance& a = control->appearance();
      return a.cursor.picture == file || (a.picture == file && control->shows());
    });
  });
}

void FormView::syncMenus() {
  for (auto& [item, action] : actions_) {
    // Most changes of the window leave the menus as they are.
    ShownItem& shown = shownItems_[item];
    if (shown.synced && shown.caption == item->caption() && shown.visible == item->visible() &&
        shown.enabled == item->enabled() && shown.checked == item->checked())
      continue;
    shown = {true, item->caption(), item->visible(), item->enabled(), item->checked()};
    action->setText(toQString(item->caption()));
    action->setVisible(item->visible());
    action->setEnabled(item->enabled());
    // Only a checked item is checkable, so unchecked items show no empty box.
    if (!action->menu() && !action->isSeparator()) {
      action->setCheckable(item->checked());
      action->setChecked(item->checked());
    }
  }
}

void FormView::layOut() {
  const bool bar = window_.menuBarShown();
  menuBar_->setVisible(bar);
  menuBar_->setGeometry(0, 0, width(), kMenuBarPixels);
  const int top = bar ? kMenuBarPixels : 0;
  client_->setGeometry(0, top, width(), height() - top);
}

void FormView::resizeEvent(QResizeEvent*) {
  layOut();
}

forms::Control* FormView::controlAt(QPoint pixel) const {
  return window_.controlAt(toTwips(pixel.x()), toTwips(pixel.y()));
}

TextBoxWidget* FormView::typeableBoxAt(QPoint pixel) const {
  const forms::Control* c = controlAt(pixel);
  if (!c || c->kind() != forms::Kind::TextBox || !c->enabledWithContainers()) return nullptr;
  return static_cast<TextBoxWidget*>(widgets_.at(c));
}

TextBoxWidget* FormView::typingBox() const {
  return dynamic_cast<TextBoxWidget*>(focusWidget());
}

// A box that hides or is disabled while it has the keys gives them back.
void FormView::giveKeysBackFromGoneBox() {
  const TextBoxWidget* box = typingBox();
  if (box && !(box->control().shows() && box->control().enabledWithContainers())) setFocus();
}

bool FormView::event(QEvent* event) {
  return pressAccessKey(event) || QWidget::event(event);
}

bool FormView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == client_) {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        mousePress(static_cast<QMouseEvent*>(event));
        return true;
      case QEvent::MouseButtonRelease:
        mouseRelease(static_cast<QMouseEvent*>(event));
        return true;
      case QEvent::MouseMove:
        mouseMove(static_cast<QMouseEvent*>(event));
        return false;
      case QEvent::ContextMenu: {
        auto* menu = static_cast<QContextMenuEvent*>(event);
        TextBoxWidget* box = typeableBoxAt(menu->pos());
        if (!box) return false;
        box->setFocus(Qt::MouseFocusReason);
        QContextMenuEvent mapped(menu->reason(), box->mapFrom(client_, menu->pos()),
                                 menu->globalPos(), menu->modifiers());
        QApplication::sendEvent(box, &mapped);
        return true;
      }
      default:
        break;
    }
  }
  // A text box types no letter held with Alt, as desktop text fields do; a button may take it.
  if (dynamic_cast<TextBoxWidget*>(watched))
    return pressAccessKey(event) ||
           (event->type() == QEvent::KeyPress && isAltLetter(*static_cast<QKeyEvent*>(event)));
  return QWidget::eventFilter(watched, event);
}

bool FormView::pressAccessKey(QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (!isAltLetter(*key)) return false;
  forms::Control* button = forms::accessKeyButton(window_, virtualKey(*key));
  if (!button) return false;
  // Claiming the override keeps the menu bar's shortcuts out; the press that follows clicks.
  key->accept();
  if (event->type() == QEvent::KeyPress) {
    accessKeyDown_ = virtualKey(*key);
    input([&] { window_.click(*button); });
  }
  return true;
}

void FormView::forwardMouse(QMouseEvent* event, TextBoxWidget* box) {
  QMouseEvent mapped(event->type(), box->mapFrom(client_, event->position()),
                     event->scenePosition(), event->globalPosition(), event->button(),
                     event->buttons(), event->modifiers(), event->pointingDevice());
  mapped.setTimestamp(event->timestamp());  // double clicks are told by the press times
  QApplication::sendEvent(box, &mapped);
}

void FormView::mousePress(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  mouseBox_ = typeableBoxAt(at);
  if (mouseBox_) {
    mouseBox_->setFocus(Qt::MouseFocusReason);
    forwardMouse(event, mouseBox_);
  }
  if (event->button() != Qt::LeftButton) return;
  if (!mouseBox_) setFocus();
  input([&] {
    forms::Control* target = controlAt(at);
    // Buttons press down and click on release over them, as buttons do; everything else
    // takes the click at once, so a quick target is hit where it was pressed.
    if (target && target->kind() == forms::Kind::CommandButton && target->enabledWithContainers()) {
      pressedControl_ = target;
      pressedButton_ = static_cast<ButtonWidget*>(widgets_.at(target));
      pressedButton_->setDown(true);
      return;
    }
    window_.clickAt(toTwips(at.x()), toTwips(at.y()));
  });
}

void FormView::mouseRelease(QMouseEvent* event) {
  if (mouseBox_) {
    forwardMouse(event, mouseBox_);
    if (!event->buttons()) mouseBox_ = nullptr;
  }
  if (!pressedButton_) return;
  pressedButton_->setDown(false);
  pressedButton_ = nullptr;
  const QPoint at = event->position().toPoint();
  input([&] {
    if (controlAt(at) == pressedControl_) window_.clickAt(toTwips(at.x()), toTwips(at.y()));
    pressedControl_ = nullptr;
  });
}

void FormView::mouseMove(QMouseEvent* event) {
  if (mouseBox_ && event->buttons()) forwardMouse(event, mouseBox_);
  const QPoint at = event->position().toPoint();
  // A box that takes typing shows the text cursor, as a desktop text field does.
  const bool typeable = typeableBoxAt(at);
  const forms::Control* owner = controlAt(at);
  while (!typeable && owner && owner->appearance().cursor.picture.empty())
    owner = owner->container();
  if (cursorSet_ && owner == cursorOwner_) return;
  cursorSet_ = true;
  cursorOwner_ = owner;
  client_->setCursor(
      typeable ? QCursor(Qt::IBeamCursor)
               : pictures_.cursor(owner ? owner->appearance().cursor : window_.look().cursor));
}

// Keys reach here from the window, or from a text box that did not use them.
void FormView::keyPressEvent(QKeyEvent* event) {
  const int code = virtualKey(*event);
  if (!code) return QWidget::keyPressEvent(event);
  input([&] {
    if (!typingBox())
      window_.keyDown(code);
    else if (code == forms::keys::kReturn)
      window_.pressDefaultButton();
  });
}

void FormView::keyReleaseEvent(QKeyEvent* event) {
  const int code = virtualKey(*event);
  if (code && code == accessKeyDown_) {
    accessKeyDown_ = 0;  // its press clicked a button
    return;
  }
  if (!code || event->isAutoRepeat() || typingBox()) return QWidget::keyReleaseEvent(event);
  input([&] { window_.keyUp(code); });
}

void FormView::closeEvent(QCloseEvent* event) {
  window_.end();
  wake_.stop();
  event->accept();
}

}  // namespace view
