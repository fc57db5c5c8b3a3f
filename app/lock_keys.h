#pragma once

// The keyboard's lock keys; all off where the platform cannot tell.
struct LockKeys {
  bool caps = false;
  bool num = false;
  bool scroll = false;
};

LockKeys ReadLockKeys();
