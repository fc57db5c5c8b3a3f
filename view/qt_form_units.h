#pragma once

#include <QFont>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>

#include "view/form_template.h"
#include "view/qt_dialog_units.h"

// The form's one unit: dialog units of the form's font at the form's zoom. FormWidget places
// everything on the form through it (its controls, the picture, the picture grid's cells
// under a press) and the main frame sizes its window by the form's size in it, so that no
// control covers the picture in any font or at any zoom. A picture is drawn at its own
// pixels times the zoom, its top-left at the picture origin.
class FormUnits {
 public:
  FormUnits(const DialogUnits& units, double zoom);
  FormUnits(const QFont& font, double zoom) : FormUnits(DialogUnits(font, zoom), zoom) {}

  QRect Place(const ControlTemplate& control) const;
  // The template and the picture's room right of and below the origin, in pixels.
  QSize FormSize() const;
  // Where a picture of that many pixels is drawn.
  QRectF PictureRect(QSize picture) const;
  // The view's pixel under a point of the form: the view finds grid cells in the picture's
  // own pixels, counted from the picture origin.
  QPoint ViewPixel(QPointF at) const;
  // Where the view's pixel lands on the form.
  QPointF FormPoint(QPoint viewPixel) const;

 private:
  DialogUnits units_;
  double zoom_;
  QPoint origin_;
};
