#pragma once

#include <string>

#include "view/shown_picture.h"

// Control ids of form template 101.
enum ControlId : int {
  IDC_QUESTION_TEXT = 1000,
  IDC_TITLE = 1001,
  IDC_SCORE = 1002,
  IDC_NUMBER = 1003,
  IDC_CHOICE1 = 1007,  // buttons 1..5: 1007..1011
  IDC_DUMMY = 1012,
  IDC_PICTURE = 1013,
  IDC_PLAY = 1014,
  IDC_CHOICE6 = 1015,  // buttons 6..16: 1015..1025
  IDC_CHOICE16 = 1025,
  IDC_NEXT = 1026,
};

inline constexpr int kChoiceButtons = 16;

// Id of choice button k (1..16); the ids 1012..1014 between them belong to other controls.
constexpr int ChoiceButtonId(int k) { return k <= 5 ? 1006 + k : 1009 + k; }

// Button number of a choice button's id, or 0 for any other id.
constexpr int ChoiceButtonNumber(int id) {
  if (id >= ChoiceButtonId(1) && id <= ChoiceButtonId(5)) return id - 1006;
  if (id >= ChoiceButtonId(6) && id <= ChoiceButtonId(kChoiceButtons)) return id - 1009;
  return 0;
}

// The view's window: the form's controls found by id, and the view as a whole.
// Texts are CP932 bytes.
class Form {
 public:
  virtual ~Form() = default;
  virtual void SetText(int id, const std::string& text) = 0;
  virtual std::string GetText(int id) const = 0;
  virtual void Show(int id) = 0;
  virtual void Hide(int id) = 0;
  virtual bool IsVisible(int id) const = 0;
  virtual void SetFocus(int id) = 0;
  // Invalidates the whole view with its background erased.
  virtual void InvalidateErase() = 0;
  // Shrinks the main window so that the view area is no larger than the form.
  virtual void ShrinkFrameToForm() = 0;

  // What a learner who drills by ear must hear beyond the texts set: a question has been
  // shown in full, and a blank has been filled with the caption of a choice, right or wrong,
  // with nextBlank the number of the blank that the next choice fills (0 when none does).
  virtual void QuestionShown() = 0;
  virtual void BlankFilled(const std::string& caption, bool right, int nextBlank) = 0;
  // The picture of the question about to be shown, told before QuestionShown; an empty one
  // when the form is cleared.
  virtual void PictureShown(const ShownPicture& picture) = 0;
};
