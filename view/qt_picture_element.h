#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "view/shown_picture.h"

class FormUnits;

// One cell of a picture grid for the keyboard and a screen reader, named by its number and
// the count ("2 / 4"); it draws only a focus frame.
class PictureCell : public QWidget {
  Q_OBJECT

 public:
  PictureCell(QWidget* parent, int number, int count);
  int Number() const { return number_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int number_;
};

// The question's picture as a screen reader meets it: an image named 絵, described as the
// set describes it, lying over the picture that the form draws, after the question text in
// the Tab order. With a listening question's grid its cells are its children: Tab stops at
// one of them, the arrow keys, Home and End step over them, a cell plays its sound when it
// takes the focus and on Space, and Enter chooses it. Presses of the mouse go through to
// the form.
class PictureElement : public QWidget {
  Q_OBJECT

 public:
  explicit PictureElement(QWidget* parent);
  // What a cell does: play its sound, choose it.
  void SetCellActions(std::function<void(int)> play, std::function<void(int)> choose);
  void Present(const ShownPicture& picture, const FormUnits& units);
  // Where the picture and its cells stand at the form's zoom.
  void Place(const FormUnits& units);
  const ShownPicture& Shown() const { return shown_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void MakeCells();
  void FocusCell(int cell);
  bool CellKey(const PictureCell& cell, int key);

  std::function<void(int)> play_;
  std::function<void(int)> choose_;
  ShownPicture shown_;
  std::vector<PictureCell*> cells_;  // cell n at n - 1
  int tabCell_ = 1;                  // the cell that Tab stops at
};
