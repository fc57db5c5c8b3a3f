/*
 * Asks the X server through Xkb for the state of three named indicators, and judges from an
 * event's type alone whether asking again is worthwhile. The main window's event filter calls
 * MayChangeLockKeys on what passes it and goes on to ReadLockKeys only when that says yes.
 */
#include "app/lock_keys.h"

#include <QGuiApplication>
#include <QKeyEvent>
// X11 last: its macros clash with Qt's names.
#include <X11/XKBlib.h>
#undef KeyPress  // Qt's event types
#undef KeyRelease

namespace {

bool Indicator(Display* display, const char* name) {
  const Atom atom = XInternAtom(display, name, True);
  Bool on = False;
  // With its last argument True, XInternAtom creates nothing and gives None for a name the server
  // does not know, so such an indicator counts as off.
  if (atom == None || !XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr)) {
    return false;
  }
  return on == True;
}

}  // namespace

bool MayChangeLockKeys(const QEvent& event) {
  switch (event.type()) {
    case QEvent::ApplicationActivate:
      return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      const int key = static_cast<const QKeyEvent&>(event).key();
      return key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock;
    }
    default:
      return false;
  }
}

LockKeys ReadLockKeys() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->display() == nullptr) return {};
  Display* display = x11->display();
  return {Indicator(display, "Caps Lock"), Indicator(display, "Num Lock"),
          Indicator(display, "Scroll Lock")};
}
