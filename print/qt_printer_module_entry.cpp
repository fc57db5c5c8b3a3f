// What the print module gives the program: the printer and its dialog; every other symbol
// of the module is hidden.
#include <QPrinter>

#include "media/module_entry.h"
#include "print/print_module_entries.h"
#include "print/qt_printer.h"

// The full type behind the pointer that the program only passes back. It lives from create to
// destroy.
struct RendoPrinter {
  explicit RendoPrinter(QWidget* parent) : printer(parent) {}
  QtPrinter printer;
  // Owns the characters that failure_text hands out: the pointer holds until the next failure_text
  // call or destroy, so a caller copies the text, as ModulePrinter does by returning a
  // std::string.
  std::string failure;
};

namespace {

// The explicit size means that the bytes need no terminator and that a zero byte among them is
// kept.
std::string Text(const char* text, size_t size) { return std::string(text, size); }

// Lambdas without captures convert to plain function pointers, so all state travels in the first
// argument. Designated initializers must follow the order in which the struct declares its fields.
const RendoPrintEntries kEntries = {
    .create = [](void* parent) { return new RendoPrinter(static_cast<QWidget*>(parent)); },
    .destroy = [](RendoPrinter* p) { delete p; },
    .set_dialog =
        [](RendoPrinter* p, RendoPrintDialog dialog, void* context) {
          // Wraps the plain function and its context in the std::function that QtPrinter takes.
          // Both are captured by value, but what context points to must outlive the printer or the
          // next set_dialog.
          p->printer.SetDialog(
              [dialog, context](QPrinter& printer) { return dialog(context, &printer); });
        },
    .set_prints_readings = [](RendoPrinter* p,
                              bool readings) { p->printer.SetPrintsReadings(readings); },
    .set_scale_percent = [](RendoPrinter* p, int percent) { p->printer.SetScalePercent(percent); },
    .show_print_dialog = [](RendoPrinter* p) { return p->printer.ShowPrintDialog(); },
    .start_doc = [](RendoPrinter* p, const char* name,
                    size_t size) { return p->printer.StartDoc(Text(name, size)); },
    .failure_text =
        [](RendoPrinter* p) {
          // Stored before c_str is taken; a pointer into the returned temporary would dangle as
          // soon as this lambda ended.
          p->failure = p->printer.FailureText();
          return p->failure.c_str();
        },
    .line_height = [](RendoPrinter* p) { return p->printer.LineHeight(); },
    .page_width = [](RendoPrinter* p) { return p->printer.PageWidth(); },
    .page_height = [](RendoPrinter* p) { return p->printer.PageHeight(); },
    .start_page = [](RendoPrinter* p) { p->printer.StartPage(); },
    .text_out = [](RendoPrinter* p, int x, int y, const char* text,
                   size_t size) { p->printer.TextOut(x, y, Text(text, size)); },
    .reading_out = [](RendoPrinter* p, int x, int y, const char* text, size_t size,
                      bool guessed) { p->printer.ReadingOut(x, y, Text(text, size), guessed); },
    .end_page = [](RendoPrinter* p) { p->printer.EndPage(); },
    .end_doc = [](RendoPrinter* p) { return p->printer.EndDoc(); },
    .text_width = [](RendoPrinter* p, const char* text,
                     size_t size) { return p->printer.TextWidth(Text(text, size)); },
};

}  // namespace

RENDO_MODULE_VERSION_ENTRY

RENDO_MODULE_ENTRY const void* rendo_print_entries() { return &kEntries; }
