/*
 * Supplies icons from two sources: the application icon comes from PNG files compiled into the
 * program, while toolbar images are painted with QPainter each time one is asked for.
 */
#include "app/icons.h"

#include <QPainter>
#include <QPixmap>

#include "res/ui_words.h"

using namespace ui_words;

namespace {

QPixmap Canvas(int width, int height) {
  QPixmap pixmap(width, height);
  // A new QPixmap has undefined contents, so it is cleared before anything is drawn on it.
  pixmap.fill(Qt::transparent);
  return pixmap;
}

void Page(QPainter& p, int x, int y) {
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  // With a one-pixel pen the outline reaches one pixel past the given size, so a page covers 9 x
  // 11 pixels. Placed at (6, 4) it ends at row 14, the last of the 15.
  p.drawRect(x, y, 8, 10);
}

// An id without a case gives a fully transparent image.
QPixmap ToolbarImage(int id) {
  QPixmap pixmap = Canvas(16, 15);
  QPainter p(&pixmap);
  switch (id) {
    case ID_FILE_NEW:  // blank page
      Page(p, 3, 1);
      break;
    case ID_FILE_OPEN:  // opening folder
      p.setPen(Qt::black);
      p.setBrush(QColor(0xE0, 0xC0, 0x40));
      p.drawRect(1, 4, 11, 8);
      p.drawPolygon(QPolygon({{3, 7}, {15, 7}, {12, 12}, {1, 12}}));
      break;
    case ID_FILE_SAVE:  // diskette
      p.setPen(Qt::black);
      p.setBrush(QColor(0x40, 0x40, 0x80));
      p.drawRect(1, 1, 13, 12);
      p.setBrush(Qt::white);
      p.drawRect(4, 1, 7, 4);
      break;
    case ID_EDIT_CUT:  // scissors
      p.setPen(Qt::black);
      p.drawLine(5, 1, 10, 9);
      p.drawLine(10, 1, 5, 9);
      p.drawEllipse(2, 9, 4, 4);
      p.drawEllipse(9, 9, 4, 4);
      break;
    case ID_EDIT_COPY:  // two pages
      Page(p, 2, 1);
      // Drawn second so that its white fill hides the corner of the first page.
      Page(p, 6, 4);
      break;
    case ID_EDIT_PASTE:  // clipboard with page
      p.setPen(Qt::black);
      p.setBrush(QColor(0xA0, 0x70, 0x30));
      p.drawRect(1, 2, 10, 12);
      Page(p, 6, 4);
      break;
    case ID_FILE_PRINT:  // printer
      p.setPen(Qt::black);
      p.setBrush(Qt::white);
      p.drawRect(4, 1, 8, 5);
      p.setBrush(Qt::lightGray);
      p.drawRect(1, 6, 14, 6);
      break;
    case ID_APP_ABOUT:  // question mark
      p.setPen(QPen(Qt::darkBlue, 2));
      p.drawText(QRect(0, 0, 16, 15), Qt::AlignCenter, QStringLiteral("?"));
      break;
  }
  return pixmap;
}

}  // namespace

// The icons sit in a static library that nothing else references: without this the
// linker leaves them out of the program.
static void LoadIconResource() { Q_INIT_RESOURCE(rendo); }

QIcon AppIcon() {
  // A static local is initialised once, so the resource is registered on the first call only. The
  // helper stands outside the unnamed namespace because Q_INIT_RESOURCE cannot be used inside one.
  static const bool loaded = (LoadIconResource(), true);
  Q_UNUSED(loaded);
  QIcon icon;
  for (int size : {16, 32, 48}) icon.addFile(QStringLiteral(":/icons/rendo-%1.png").arg(size));
  return icon;
}

QIcon ToolbarIcon(int commandId) { return QIcon(ToolbarImage(commandId)); }
