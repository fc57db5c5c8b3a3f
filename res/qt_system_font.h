#pragma once

#include <QFont>
#include <QString>

// The system's font, "MS UI Gothic" where it is installed, else the first installed of the
// Japanese faces that stand in for it (IPA Gothic, IPA P Gothic, Noto Sans CJK JP, VL
// Gothic). Decided once, at the first call: a name that every lookup had to substitute
// cost each font load a search through the fallbacks.
QString SystemFontFamily();
QFont SystemFont(int points);
