#include "measure/x_watch.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <stdexcept>
#include <thread>

namespace measure {

namespace {
// Windows can vanish between their creation and our damage request; that is no error here.
int ignoreErrors(Display*, XErrorEvent*) {
  return 0;
}

void settle() {
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
}
}  // namespace

XWatch::XWatch() : display_(XOpenDisplay(nullptr)) {
  if (!display_) throw std::runtime_error("cannot open the X display");
  int error = 0;
  if (!XDamageQueryExtension(display_, &damageEvent_, &error))
    throw std::runtime_error("the X display has no Damage extension");
  XSetErrorHandler(ignoreErrors);
  XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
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
    while (XPending(display_)) {
      XEvent event;
      XNextEvent(display_, &event);
      // Watching from the window's creation on, so no drawing of the mapped window is missed.
      if (event.type == CreateNotify)
        XDamageCreate(display_, event.xcreatewindow.window, XDamageReportNonEmpty);
      if (event.type == damageEvent_ + XDamageNotify) {
        const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
        if (belongsTo(damage.drawable, pid)) {
          firstPaint_ = Clock::now();
          window_ = damage.drawable;
          return true;
        }
        XDamageSubtract(display_, damage.damage, None, None);
      }
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    poll(&connection, 1, static_cast<int>(std::max<long>(1, left.count())));
  }
  return false;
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
  settle();
}

void XWatch::key(const std::string& keysym) {
  const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(keysym.c_str()));
  if (code == 0) throw std::runtime_error("unknown key " + keysym);
  XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
  XTestFakeKeyEvent(display_, code, True, CurrentTime);
  XTestFakeKeyEvent(display_, code, False, CurrentTime);
  XFlush(display_);
  settle();
}

}  // namespace measure
