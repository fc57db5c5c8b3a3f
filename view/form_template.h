#pragma once

#include <span>

#include "media/picture.h"
#include "res/words.h"
#include "view/form.h"

// Form template 101: 373 x 203 dialog units in "MS UI Gothic" 12 point.
enum class ControlKind { kPushButton, kStaticText, kMultiLineEdit, kRightAlignedEdit, kGreyFrame };

// Each id needs a row of its own: FormWidget keeps its controls in a map by id and looks them up
// with at(), which throws for an id that has no row.
struct ControlTemplate {
  int id;
  ControlKind kind;
  const char* text;         // CP932
  int x, y, width, height;  // dialog units
  // The starting state only; Show and Hide change it while the drill runs.
  bool visible;
  bool enabled;
  bool tabStop;
};

// The form's size at the current zoom becomes the widget's minimum size. The picture reaches
// furthest, to 207 + 159 = 366 across and 83 + 113 = 196 down, which leaves a margin of 7 units.
inline constexpr int kFormWidthDlu = 373;
inline constexpr int kFormHeightDlu = 203;
// The dialog units are measured from the font of this size, so a change here resizes and moves
// every control.
inline constexpr int kFormFontPoints = 12;

// The base units of "MS UI Gothic" 12 point on the screen the form was drawn for: 16 pixels
// high, its letters 8 wide on the average. The picture's pixels below are pixels of these.
inline constexpr int kTemplateBaseX = 8;
inline constexpr int kTemplateBaseY = 16;

// The picture origin in dialog units, so that it moves with the controls: right of the
// choice buttons and below the question text in every font.
inline constexpr double kPictureOriginXDlu = kPictureOriginX * 4.0 / kTemplateBaseX;
inline constexpr double kPictureOriginYDlu = kPictureOriginY * 8.0 / kTemplateBaseY;

// The room the form leaves a picture right of and below the origin, in the picture's own
// pixels.
inline constexpr int kPictureRoomWidth = kFormWidthDlu * kTemplateBaseX / 4 - kPictureOriginX;
inline constexpr int kPictureRoomHeight = kFormHeightDlu * kTemplateBaseY / 8 - kPictureOriginY;

// In template order, which is also the tab order.
inline constexpr ControlTemplate kFormTemplate[] = {
    {IDC_CHOICE1, ControlKind::kPushButton, words::kChoice1, 7, 89, 47, 12, true, true, true},
    {1008, ControlKind::kPushButton, words::kChoice2, 56, 89, 47, 12, true, true, true},
    {1009, ControlKind::kPushButton, "3", 105, 89, 47, 12, false, true, true},
    {1010, ControlKind::kPushButton, "4", 154, 89, 47, 12, false, true, true},
    {1011, ControlKind::kPushButton, "5", 7, 108, 47, 12, false, true, true},
    {IDC_CHOICE6, ControlKind::kPushButton, "6", 56, 108, 47, 12, false, true, true},
    {1016, ControlKind::kPushButton, "7", 105, 108, 47, 12, false, true, true},
    {1017, ControlKind::kPushButton, "8", 154, 107, 47, 12, false, true, true},
    {1018, ControlKind::kPushButton, "9", 7, 127, 47, 12, false, true, true},
    {1019, ControlKind::kPushButton, "10", 56, 127, 47, 12, false, true, true},
    {1020, ControlKind::kPushButton, "11", 105, 127, 47, 12, false, true, true},
    {1021, ControlKind::kPushButton, "12", 154, 126, 47, 12, false, true, true},
    {1022, ControlKind::kPushButton, "13", 7, 145, 47, 12, false, true, true},
    {1023, ControlKind::kPushButton, "14", 56, 145, 47, 12, false, true, true},
    {1024, ControlKind::kPushButton, "15", 105, 145, 47, 12, false, true, true},
    {IDC_CHOICE16, ControlKind::kPushButton, "16", 154, 145, 47, 12, false, true, true},
    {IDC_NEXT, ControlKind::kPushButton, words::kNext, 109, 183, 24, 13, false, true, true},
    {IDC_PLAY, ControlKind::kPushButton, words::kPlayInitial, 7, 183, 38, 13, false, true, true},
    {IDC_DUMMY, ControlKind::kPushButton, "dummy", 63, 183, 24, 13, false, false, false},
    {IDC_TITLE, ControlKind::kStaticText, words::kTitle, 7, 9, 204, 11, true, true, false},
    // Taller than the 48 units of old, down to the picture: room for four lines' readings.
    {IDC_QUESTION_TEXT, ControlKind::kMultiLineEdit, "", 7, 30, 272, 53, true, true, false},
    {IDC_SCORE, ControlKind::kRightAlignedEdit, "", 287, 9, 79, 12, true, true, false},
    {IDC_PICTURE, ControlKind::kGreyFrame, "", 207, 83, 159, 113, false, true, false},
    {IDC_NUMBER, ControlKind::kRightAlignedEdit, "", 337, 28, 29, 12, true, true, false},
};
