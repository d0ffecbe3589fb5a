#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "forms/game.h"
#include "sound/beeper.h"
#include "view/pictures.h"

class QMenuBar;
class QMenu;
class QAction;

namespace view {

class ContainerWidget;
class ButtonWidget;
class TextBoxWidget;

// Shows a game's window as a real window and drives it. In live mode real time runs the
// virtual clock: before each input, and on one wake armed for the next due timer, the clock
// catches up with real time and every due tick runs in order. After each input or wake only
// the properties that changed touch the widgets, in one frame. Timers of a few milliseconds
// are run in batches at up to the screen's frame rate, more rarely while their ticks change
// nothing that shows; ticks that would change nothing at all are passed over.
// A click on a text box that can be typed into gives it the keys until a click elsewhere;
// meanwhile only Enter leaves it, for the default button. Alt with a letter that a shown,
// enabled button marks clicks that button before the menu bar sees the letter. The client
// area follows the window's size; the controls keep their stored places.
class FormView : public QWidget {
 public:
  enum class Clock { Live, Frozen };
  FormView(forms::Session& session, Clock clock);

  // The size the client area is drawn at, menu bar excluded.
  QSize clientSize() const;

  // Draws the window once where nothing shows, so that its first frame finds its fonts
  // loaded and its captions laid out: called just after show(), while the window manager
  // maps the window and the program would otherwise wait.
  void prepareFirstFrame();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void build(const std::vector<forms::Control*>& controls, QWidget* parent,
             ContainerWidget* container);
  void buildMenus();
  void addMenuItems(QMenu* menu, forms::MenuItem& item);
  // Every input runs at the real time it comes: the clock catches up first, and what it
  // changed shows after it.
  void input(const std::function<void()>& apply);
  void catchUp();
  void runTicksUntil(qint64 time);
  void noteChanges();
  // The next due times of the timers that are not quiet: of any, of the short ones, of those
  // of them that move something, and of the longer ones (never quiet); -1 where none is due.
  struct Dues {
    qint64 any = -1, shortTimer = -1, movingTimer = -1, longTimer = -1;
  };
  Dues dues() const;
  void wakeUp();
  void afterTicks();
  void sync();
  void syncControl(const forms::Control& control);
  void releaseHiddenPictures();
  void syncMenus();
  void layOut();
  void armWake();
  void mousePress(QMouseEvent* event);
  void mouseRelease(QMouseEvent* event);
  void mouseMove(QMouseEvent* event);
  void forwardMouse(QMouseEvent* event, TextBoxWidget* box);
  bool pressAccessKey(QEvent* event);
  TextBoxWidget* typingBox() const;
  void giveKeysBackFromGoneBox();
  forms::Control* controlAt(QPoint pixel) const;
  TextBoxWidget* typeableBoxAt(QPoint pixel) const;

  forms::Session& session_;
  forms::Window& window_;
  Clock clock_;
  Pictures pictures_;
  sound::Beeper beeper_;
  QMenuBar* menuBar_;
  ContainerWidget* client_;
  std::map<const forms::Control*, QWidget*> widgets_;
  std::map<const forms::Control*, ContainerWidget*> painters_;  // who paints a windowless control
  std::map<const forms::MenuItem*, QAction*> actions_;
  std::map<const forms::MenuItem*, QMenu*> submenus_;
  // What the window's title and each menu item show, as last synced.
  struct ShownItem {
    bool synced = false;
    std::string caption;
    bool visible = false, enabled = false, checked = false;
  };
  std::map<const forms::MenuItem*, ShownItem> shownItems_;
  std::vector<forms::Control*> changedControls_;  // kept, so that a frame allocates nothing
  std::optional<std::string> shownTitle_;
  bool containerHidden_ = false;  // since the last sync
  ButtonWidget* pressedButton_ = nullptr;
  TextBoxWidget* mouseBox_ = nullptr;  // takes the mouse from a press on it to the release
  int accessKeyDown_ = 0;              // the key of the last access key, until its release
  const forms::Control* pressedControl_ = nullptr;
  const forms::Control* cursorOwner_ = nullptr;
  bool cursorSet_ = false;
  QElapsedTimer realTime_;
  QTimer wake_;
  qint64 lastWake_ = -1000;
  qint64 lastFrame_ = -1000;  // when a wake or an input last changed what shows
  qint64 lastChange_ = 0;     // when anything last changed, by the revision and changed()
  forms::Window::Revision revision_;
};

}  // namespace view
