#pragma once

#include <QString>

class QKeyEvent;

// The keys of the choice buttons: the four-by-four block 1 2 3 4 / Q W E R / A S D F /
// Z X C V, by physical position, so that it is the same block on every layout.

// The choice button (1..16) that a key press stands for, or 0. Presses held with Ctrl or
// Alt keep their meaning elsewhere and stand for none.
int ChoiceButtonForKey(const QKeyEvent& event);

// What the key of button k is labelled with on the keyboard in use.
QString ChoiceKeyLabel(int k);

// The key that plays the question's sound (音声再生) wherever the focus is: F7, beside
// the speech's F5 and the panes' F6.
bool IsPlayKey(const QKeyEvent& event);
QString PlayKeyLabel();
