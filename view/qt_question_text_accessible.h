#pragma once

#include <QString>

// What a screen reader is told of the question text: its spoken text (the bases, each
// reading after its base in full-width parentheses while readings are shown) with a caret,
// a selection and the extents of every character as drawn, and its changes as the events
// that the platform's bridge expects.

// Installed once for the program.
void InstallQuestionTextAccessibility();

class RubyTextEdit;

// Held while an edit lays its text out anew. Screen readers are not told of the changes to
// its document, which holds the bases alone; when it ends they are told of the change to
// its spoken text, as one insertion, removal or replacement of the part between what the
// old and the new text share at either end.
class SpokenTextChange {
 public:
  explicit SpokenTextChange(RubyTextEdit& edit);
  ~SpokenTextChange();
  SpokenTextChange(const SpokenTextChange&) = delete;
  SpokenTextChange& operator=(const SpokenTextChange&) = delete;

 private:
  RubyTextEdit& edit_;
  QString before_;
};
