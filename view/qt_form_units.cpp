/*
 * Maps between template units, form pixels and the view's picture pixels, around one origin
 * computed at construction. Controls are rounded through the dialog units, while the picture is
 * scaled by the zoom directly.
 */
#include "view/qt_form_units.h"

#include <cmath>

#include "media/picture.h"

FormUnits::FormUnits(const DialogUnits& units, double zoom)
    : units_(units), zoom_(zoom), origin_(units.ToPixels(kPictureOriginXDlu, kPictureOriginYDlu)) {}

QRect FormUnits::Place(const ControlTemplate& control) const {
  return units_.ToPixels(control.x, control.y, control.width, control.height);
}

QSize FormUnits::FormSize() const {
  const QSize room(static_cast<int>(std::ceil(kPictureRoomWidth * zoom_)),
                   static_cast<int>(std::ceil(kPictureRoomHeight * zoom_)));
  // Each axis takes the larger of the template and the origin plus the picture's room, so neither
  // is cut off.
  return units_.ToPixels(0, 0, kFormWidthDlu, kFormHeightDlu)
      .size()
      .expandedTo(QSize(origin_.x(), origin_.y()) + room);
}

QRectF FormUnits::PictureRect(QSize picture) const {
  return QRectF(QPointF(origin_), QSizeF(picture) * zoom_);
}

QPoint FormUnits::ViewPixel(QPointF at) const {
  const QPointF fromOrigin = (at - origin_) / zoom_;
  // The floor keeps points left of the origin out of its first pixel: at zoom 2, an offset of 5
  // gives 2 and -1 gives -1, where a bare cast would give 0.
  return QPoint(kPictureOriginX + static_cast<int>(std::floor(fromOrigin.x())),
                kPictureOriginY + static_cast<int>(std::floor(fromOrigin.y())));
}

QPointF FormUnits::FormPoint(QPoint viewPixel) const {
  return origin_ + QPointF(viewPixel - QPoint(kPictureOriginX, kPictureOriginY)) * zoom_;
}
