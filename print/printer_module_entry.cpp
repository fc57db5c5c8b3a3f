// What the print module gives the program: the printer and its dialog.
#include "print/qt_printer.h"

extern "C" __attribute__((visibility("default"))) QtPrinter* rendo_create_printer(QWidget* parent) {
  return new QtPrinter(parent);
}
