#include "view/qt_picture_element.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

#include "media/picture.h"
#include "media/picture_grid.h"
#include "res/ui_words.h"
#include "text/qt_cp932.h"
#include "view/qt_form_units.h"

namespace {

QAccessibleInterface* PictureFactory(const QString& className, QObject* object) {
  if (className != QLatin1String("PictureElement") && className != QLatin1String("PictureCell")) {
    return nullptr;
  }
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
}

void InstallPictureFactory() {
  static const bool installed = (QAccessible::installFactory(PictureFactory), true);
  Q_UNUSED(installed);
}

// A keyboard learner sees where the focus is; nothing else is drawn over the picture.
void PaintFocusFrame(QWidget& widget) {
  if (!widget.hasFocus()) return;
  QPainter painter(&widget);
  QPen pen(widget.palette().color(QPalette::Highlight), 2, Qt::DashLine);
  painter.setPen(pen);
  painter.drawRect(widget.rect().adjusted(1, 1, -1, -1));
}

// The rectangle on the form of a stretch of the picture's pixels from its origin.
QRect FormRect(const FormUnits& units, int x, int y, int width, int height) {
  const QPointF from = units.FormPoint(QPoint(kPictureOriginX + x, kPictureOriginY + y));
  const QPointF to =
      units.FormPoint(QPoint(kPictureOriginX + x + width, kPictureOriginY + y + height));
  return QRectF(from, to).toAlignedRect();
}

}  // namespace

PictureCell::PictureCell(QWidget* parent, int number, int count)
    : QWidget(parent), number_(number) {
  InstallPictureFactory();
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAccessibleName(QString::fromUtf8(ui_words::kSpokenCell).arg(number).arg(count));
}

void PictureCell::paintEvent(QPaintEvent*) { PaintFocusFrame(*this); }

PictureElement::PictureElement(QWidget* parent) : QWidget(parent) {
  InstallPictureFactory();
  setObjectName(QStringLiteral("picture"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAccessibleName(QString::fromUtf8(ui_words::kSpokenPictureName));
  setFocusPolicy(Qt::StrongFocus);
  hide();
}

void PictureElement::SetCellActions(std::function<void(int)> play,
                                    std::function<void(int)> choose) {
  play_ = std::move(play);
  choose_ = std::move(choose);
}

void PictureElement::Present(const ShownPicture& picture, const FormUnits& units) {
  shown_ = picture;
  setAccessibleDescription(FromCp932(Cp932(picture.description)));
  MakeCells();
  Place(units);
}

// Each question's cells stand right after the picture in the Tab order, and Tab stops at
// the first of them. Only widgets that take the focus are put in order, so all do while
// they are.
void PictureElement::MakeCells() {
  for (PictureCell* cell : cells_) delete cell;
  cells_.clear();
  tabCell_ = 1;
  const int count = KeyCells(shown_.grid);
  setFocusPolicy(Qt::StrongFocus);
  QWidget* previous = this;
  for (int n = 1; n <= count; ++n) {
    auto* cell = new PictureCell(this, n, count);
    cell->setFocusPolicy(Qt::StrongFocus);
    cell->installEventFilter(this);
    setTabOrder(previous, cell);
    previous = cell;
    cells_.push_back(cell);
  }
  for (PictureCell* cell : cells_) {
    if (cell->Number() != tabCell_) cell->setFocusPolicy(Qt::NoFocus);
  }
  // With cells, Tab stops at a cell and not at the picture around them.
  if (!cells_.empty()) setFocusPolicy(Qt::NoFocus);
}

void PictureElement::Place(const FormUnits& units) {
  const int rows =
      cells_.empty() ? 0 : (shown_.grid.count + shown_.grid.columns - 1) / shown_.grid.columns;
  QRect area;
  if (shown_.drawn) area = units.PictureRect(QSize(shown_.width, shown_.height)).toAlignedRect();
  if (!cells_.empty()) {
    area |=
        FormRect(units, 0, 0, shown_.grid.columns * shown_.grid.width, rows * shown_.grid.height);
  }
  setGeometry(area);
  for (PictureCell* cell : cells_) {
    const GridRect rect = *GridCellRect(shown_.grid, cell->Number());
    cell->setGeometry(
        FormRect(units, rect.x, rect.y, rect.width, rect.height).translated(-area.topLeft()));
    cell->show();
  }
  setVisible(!area.isEmpty());
  if (!area.isEmpty()) raise();
}

// The cell that Tab stops at follows the focus, so that Tab comes back to the cell last
// heard.
void PictureElement::FocusCell(int cell) {
  cells_.at(tabCell_ - 1)->setFocusPolicy(Qt::NoFocus);
  tabCell_ = cell;
  cells_.at(cell - 1)->setFocusPolicy(Qt::StrongFocus);
  cells_.at(cell - 1)->setFocus(Qt::OtherFocusReason);
}

bool PictureElement::CellKey(const PictureCell& cell, int key) {
  GridMove move{};
  switch (key) {
    case Qt::Key_Left:
      move = GridMove::kLeft;
      break;
    case Qt::Key_Right:
      move = GridMove::kRight;
      break;
    case Qt::Key_Up:
      move = GridMove::kUp;
      break;
    case Qt::Key_Down:
      move = GridMove::kDown;
      break;
    case Qt::Key_Home:
      move = GridMove::kFirst;
      break;
    case Qt::Key_End:
      move = GridMove::kLast;
      break;
    case Qt::Key_Space:
      if (play_) play_(cell.Number());
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (choose_) choose_(cell.Number());
      return true;
    default:
      return false;
  }
  const int to = GridCellMoved(shown_.grid, cell.Number(), move);
  if (to == cell.Number()) {
    // At the edge the same cell is played again, so that the learner hears where they are.
    if (play_) play_(to);
  } else {
    FocusCell(to);
  }
  return true;
}

bool PictureElement::eventFilter(QObject* watched, QEvent* event) {
  auto* cell = qobject_cast<PictureCell*>(watched);
  if (cell == nullptr) return QWidget::eventFilter(watched, event);
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
        CellKey(*cell, key->key())) {
      return true;
    }
  }
  if (event->type() == QEvent::FocusIn) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // Heard when the learner comes to the cell, not when the window comes back.
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
        reason == Qt::OtherFocusReason) {
      if (cell->Number() != tabCell_) FocusCell(cell->Number());
      if (play_) play_(cell->Number());
    }
  }
  return QWidget::eventFilter(watched, event);
}

void PictureElement::paintEvent(QPaintEvent*) { PaintFocusFrame(*this); }
