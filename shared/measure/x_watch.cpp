/*
 * Follows windows through the X Damage extension. The constructor asks the root window for news of
 * its children; both event loops attach a damage object to each new one, and waitForFirstPaint
 * picks the first drawn window that carries the wanted pid. From then on noteDamage turns that
 * window's damage times into frames, until takeFrames empties the list. Sizes and input go to the
 * picked window, so waitForFirstPaint must have succeeded before they are used.
 */
#include "measure/x_watch.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <stdexcept>
#include <utility>

namespace measure {

namespace {
// Windows can vanish between their creation and our damage request; that is no error here.
int ignoreErrors(Display*, XErrorEvent*) {
  return 0;
}

// Qt sends a frame as a few images at once: drawing this close to the last is the same frame.
const unsigned long kFrameGapMs = 3;
}  // namespace

XWatch::XWatch() : display_(XOpenDisplay(nullptr)) {
  if (!display_) throw std::runtime_error("cannot open the X display");
  int error = 0;
  if (!XDamageQueryExtension(display_, &damageEvent_, &error))
    throw std::runtime_error("the X display has no Damage extension");
  XSetErrorHandler(ignoreErrors);
  XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
  // Waits until the server has handled the selection, so a program started after this cannot
  // create its window unseen.
  XSync(display_, False);
}

XWatch::~XWatch() {
  XCloseDisplay(display_);
}

bool XWatch::belongsTo(unsigned long window, pid_t pid) {
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  const Atom netWmPid = XInternAtom(display_, "_NET_WM_PID", False);
  bool ours = false;
  // Xlib hands 32-bit items back as an array of long, so the pid is read as unsigned long even
  // where that is 64 bits wide.
  if (XGetWindowProperty(display_, window, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format,
                         &count, &after, &data) == Success &&
      data && count == 1 && format == 32)
    ours = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid;
  if (data) XFree(data);
  return ours;
}

bool XWatch::waitForFirstPaint(pid_t pid, Clock::time_point deadline) {
  pollfd connection{ConnectionNumber(display_), POLLIN, 0};
  while (Clock::now() < deadline) {
    // Emptied before each poll: events Xlib has already queued would not wake a poll on the
    // socket, and XPending also flushes the damage requests.
    while (XPending(display_)) {
      XEvent event;
      XNextEvent(display_, &event);
      // Watching from the window's creation on, so no drawing of the mapped window is missed.
      if (event.type == CreateNotify)
        XDamageCreate(display_, event.xcreatewindow.window, XDamageReportRawRectangles);
      if (event.type == damageEvent_ + XDamageNotify) {
        const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
        if (belongsTo(damage.drawable, pid)) {
          firstPaint_ = Clock::now();
          window_ = damage.drawable;
          frames_.clear();
          noteDamage(damage.timestamp);
          return true;
        }
      }
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    // At least 1 ms, as a negative timeout would make poll wait without end.
    poll(&connection, 1, static_cast<int>(std::max<long>(1, left.count())));
  }
  return false;
}

void XWatch::watchFrames(Clock::time_point until) {
  pollfd connection{ConnectionNumber(display_), POLLIN, 0};
  for (;;) {
    while (XPending(display_)) {
      XEvent event;
      XNextEvent(display_, &event);
      // This loop uses up the creation events too, so a window made now must get its damage object
      // here, or a later waitForFirstPaint would not hear of its drawing.
      if (event.type == CreateNotify)
        XDamageCreate(display_, event.xcreatewindow.window, XDamageReportRawRectangles);
      const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
      if (event.type == damageEvent_ + XDamageNotify && damage.drawable == window_)
        noteDamage(damage.timestamp);
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
    if (left.count() <= 0) return;
    poll(&connection, 1, static_cast<int>(left.count()));
  }
}

void XWatch::watchFramesFor(double seconds) {
  watchFrames(Clock::now() +
              std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)));
}

std::vector<unsigned long> XWatch::takeFrames() {
  return std::exchange(frames_, {});
}

void XWatch::noteDamage(unsigned long serverTime) {
  // The gap runs from the last damage, not from the frame's start: damage at 100, 102, 104 and 120
  // gives the frames 100 and 120.
  if (frames_.empty() || serverTime - lastDamage_ > kFrameGapMs) frames_.push_back(serverTime);
  lastDamage_ = serverTime;
}

int XWatch::width() const {
  XWindowAttributes attributes{};
  XGetWindowAttributes(display_, window_, &attributes);
  return attributes.width;
}

int XWatch::height() const {
  XWindowAttributes attributes{};
  XGetWindowAttributes(display_, window_, &attributes);
  return attributes.height;
}

void XWatch::click(int x, int y) {
  int rootX = 0, rootY = 0;
  Window child;
  XTranslateCoordinates(display_, window_, DefaultRootWindow(display_), x, y, &rootX, &rootY,
                        &child);
  XTestFakeMotionEvent(display_, DefaultScreen(display_), rootX, rootY, CurrentTime);
  XTestFakeButtonEvent(display_, 1, True, CurrentTime);
  XTestFakeButtonEvent(display_, 1, False, CurrentTime);
  XFlush(display_);
  watchFramesFor(0.05);
}

void XWatch::key(const std::string& keysym) {
  // Only the key itself is pressed, without modifiers, so a and A press the same one; an unknown
  // name ends as code 0.
  const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(keysym.c_str()));
  if (code == 0) throw std::runtime_error("unknown key " + keysym);
  // Fake key events go to whichever window holds the focus, so the watched window must take it
  // first.
  XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
  XTestFakeKeyEvent(display_, code, True, CurrentTime);
  XTestFakeKeyEvent(display_, code, False, CurrentTime);
  XFlush(display_);
  watchFramesFor(0.05);
}

}  // namespace measure
