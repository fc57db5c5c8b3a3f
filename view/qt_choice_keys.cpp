#include "view/qt_choice_keys.h"

#include <QGuiApplication>
#include <QKeyEvent>
// X11 last: its macros clash with Qt's names.
#include <X11/XKBlib.h>

namespace {

constexpr int kKeys = 16;

// X key codes (evdev codes + 8) of the block, row by row, as the platform reports them.
constexpr quint32 kScanCodes[kKeys] = {10, 11, 12, 13, 24, 25, 26, 27,
                                       38, 39, 40, 41, 52, 53, 54, 55};
// Where the platform reports no key code: the keys of the block on a US or JIS layout.
constexpr int kQtKeys[kKeys] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_Q, Qt::Key_W,
                                Qt::Key_E, Qt::Key_R, Qt::Key_A, Qt::Key_S, Qt::Key_D, Qt::Key_F,
                                Qt::Key_Z, Qt::Key_X, Qt::Key_C, Qt::Key_V};
constexpr char kLabels[] = "1234QWERASDFZXCV";

Display* X11Display() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->display() : nullptr;
}

}  // namespace

int ChoiceButtonForKey(const QKeyEvent& event) {
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return 0;
  for (int k = 0; k < kKeys; ++k) {
    const bool byPosition = event.nativeScanCode() != 0 && event.nativeScanCode() == kScanCodes[k];
    const bool byKey = event.nativeScanCode() == 0 && event.key() == kQtKeys[k];
    if (byPosition || byKey) return k + 1;
  }
  return 0;
}

QString ChoiceKeyLabel(int k) {
  if (Display* display = X11Display()) {
    const KeySym symbol =
        XkbKeycodeToKeysym(display, static_cast<KeyCode>(kScanCodes[k - 1]), 0, 0);
    const char* name = symbol != NoSymbol ? XKeysymToString(symbol) : nullptr;
    if (name != nullptr && name[0] != '\0' && name[1] == '\0') {
      return QString(QLatin1Char(name[0])).toUpper();
    }
  }
  return QString(QLatin1Char(kLabels[k - 1]));
}

bool IsPlayKey(const QKeyEvent& event) {
  return event.key() == Qt::Key_F7 && !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier |
                                                             Qt::MetaModifier | Qt::ShiftModifier));
}

QString PlayKeyLabel() { return QStringLiteral("F7"); }
