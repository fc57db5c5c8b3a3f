#pragma once

#include <QFont>
#include <QWidget>
#include <functional>
#include <map>
#include <string>

#include "media/picture.h"
#include "view/form.h"
#include "view/qt_dialog_units.h"

class CRendoView;
class QKeyEvent;
class QPainter;

// Form template 101 as a widget: the controls laid out in dialog units of the form's font,
// their texts kept as the CP932 bytes the view gave, clicks, paints and presses routed to
// the view through one table of control ids.
class FormWidget : public QWidget, public Form, public PictureSurface {
  Q_OBJECT

 public:
  explicit FormWidget(QWidget* parent = nullptr);

  void SetView(CRendoView* view) { view_ = view; }
  void SetShrinkFrame(std::function<void()> shrink) { shrinkFrame_ = std::move(shrink); }
  QWidget* Control(int id) const { return controls_.at(id); }
  // The form's size in pixels.
  QSize FormSize() const;
  // Presses the button that a key stands for (a choice key, or Enter and Space for Next);
  // false when the key stands for none.
  bool PressKey(const QKeyEvent& event);

  // Form
  void SetText(int id, const std::string& text) override;
  // Readings over the question text's kanji, or its bases alone.
  void SetShowReadings(bool show);
  std::string GetText(int id) const override;
  void Show(int id) override;
  void Hide(int id) override;
  bool IsVisible(int id) const override;
  void SetFocus(int id) override;
  void InvalidateErase() override;
  void ShrinkFrameToForm() override;

  // PictureSurface
  void Draw(const Picture& picture) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CreateControls();

  CRendoView* view_ = nullptr;
  std::function<void()> shrinkFrame_;
  QFont font_;
  DialogUnits units_;
  std::map<int, QWidget*> controls_;
  std::map<int, std::string> texts_;
  QPainter* painter_ = nullptr;  // while a paint event runs
};
