#pragma once

#include <QFont>

// The system's font, "MS UI Gothic", with Japanese faces standing in where it is not
// installed (IPA Gothic, Noto Sans CJK JP, VL Gothic).
QFont SystemFont(int points);
