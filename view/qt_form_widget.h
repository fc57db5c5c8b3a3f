#pragma once

#include <QFont>
#include <QWidget>
#include <functional>
#include <map>
#include <string>

#include "media/picture.h"
#include "view/form.h"
#include "view/qt_form_units.h"

class Announcer;
class CRendoView;
class PictureElement;
class ReadingDictionary;
class QKeyEvent;
class QPainter;

// Form template 101 as a widget: the controls, the picture and its grid laid out in the
// form's one unit, the controls' texts kept as the CP932 bytes the view gave, clicks, paints
// and presses routed to the view through one table of control ids.
class FormWidget : public QWidget, public Form, public PictureSurface {
  Q_OBJECT

 public:
  explicit FormWidget(QWidget* parent = nullptr);

  void SetView(CRendoView* view) { view_ = view; }
  void SetShrinkFrame(std::function<void()> shrink) { shrinkFrame_ = std::move(shrink); }
  QWidget* Control(int id) const { return controls_.at(id); }
  // The form's size in pixels.
  QSize FormSize() const;
  // Shows the whole form at percent of its size: every control's place, size and font,
  // the picture and its grid. The form's own pixels are those at 100 %.
  void SetZoom(int percent);
  int Zoom() const { return zoomPercent_; }
  // Where the picture, its grid and the controls stand at the present zoom.
  const FormUnits& Units() const { return units_; }
  // Asked for on Ctrl + mouse wheel over the form: +1 larger, -1 smaller.
  void SetZoomStepper(std::function<void(int)> step) { zoomStepper_ = std::move(step); }
  // Presses the button that a key stands for (a choice key, or Enter and Space for Next);
  // false when the key stands for none.
  bool PressKey(const QKeyEvent& event);
  // What the window says to the screen reader, with what the form says in the same turn.
  Announcer& Announcements() const { return *announcer_; }

  // Form
  void SetText(int id, const std::string& text) override;
  // Readings over the question text's kanji, or its bases alone.
  void SetShowReadings(bool show);
  // Readings from the dictionary where the question text gives none; none with null.
  void SetGuessedReadings(const ReadingDictionary* dictionary);
  std::string GetText(int id) const override;
  void Show(int id) override;
  void Hide(int id) override;
  bool IsVisible(int id) const override;
  void SetFocus(int id) override;
  void InvalidateErase() override;
  void ShrinkFrameToForm() override;
  void QuestionShown() override;
  void BlankFilled(const std::string& caption, bool right, int nextBlank) override;
  void PictureShown(const ShownPicture& picture) override;

  // PictureSurface
  void Draw(const Picture& picture) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void PlaceControls();
  double Scale() const { return zoomPercent_ / 100.0; }
  void MakeTextControlsReachable();
  // A cell of the picture grid played as a press of the mouse on it plays it, or chosen as
  // its choice button (Next, once the question is answered).
  void PlayCell(int cell);
  void ChooseCell(int cell);
  void PressShown(int id);

  CRendoView* view_ = nullptr;
  std::function<void()> shrinkFrame_;
  std::function<void(int)> zoomStepper_;
  const QFont normalFont_;
  int zoomPercent_ = 100;
  FormUnits units_;
  std::map<int, QWidget*> controls_;
  std::map<int, std::string> texts_;
  QPainter* painter_ = nullptr;  // while a paint event runs
  Announcer* announcer_ = nullptr;
  bool questionFocusUnread_ = false;  // taken in this turn of the event loop
  PictureElement* picture_ = nullptr;
};
