/*
 * Tests for a display by connecting to it and closing the connection at once. QT_QPA_PLATFORM
 * decides which tests run; when it is empty, a Wayland socket or an X display will do.
 */
#include "app/display.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QtGlobal>
#include <cstring>

// X11 last: its macros clash with Qt's names.
#include <X11/Xlib.h>

namespace {

bool XDisplayOpens() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return false;
  XCloseDisplay(display);
  return true;
}

bool WaylandSocketConnects() {
  QByteArray path = qgetenv("WAYLAND_DISPLAY");
  if (path.isEmpty()) return false;
  // A bare name such as wayland-0 is a socket in the runtime folder; an absolute path is used as
  // it stands.
  if (!path.startsWith('/')) path = qgetenv("XDG_RUNTIME_DIR") + '/' + path;
  sockaddr_un address{};
  // A path that exactly fills sun_path is refused too, which leaves a zero byte after the copied
  // name.
  if (static_cast<std::size_t>(path.size()) >= sizeof address.sun_path) return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool connected =
      ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return connected;
}

}  // namespace

bool CanOpenDisplay() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  const bool wayland = platform.startsWith("wayland");
  if (!platform.isEmpty() && !wayland && !platform.startsWith("xcb")) return true;
  return WaylandSocketConnects() || (!wayland && XDisplayOpens());
}
