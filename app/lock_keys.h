#pragma once

// The keyboard's lock keys; all off where the platform cannot tell.
struct LockKeys {
  bool caps = false;
  bool num = false;
  bool scroll = false;
};

LockKeys ReadLockKeys();

class QEvent;
// Whether the lock keys may have changed with this event: a lock key pressed or released,
// or the application activated after the keyboard was used elsewhere. Reading them costs
// round trips to the display, so other keys do not.
bool MayChangeLockKeys(const QEvent& event);
