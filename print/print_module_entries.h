#pragma once

#include <stddef.h>

// The print module's table (print/qt_printer_module_entry.cpp), as the program calls it
// (print/qt_printer_module.cpp): the printer of print/qt_printer.h, one call an operation of
// print/printer.h. Texts are CP932 bytes; a printer is the module's. The toolkit's objects
// (the parent window, the printer that the dialog sets up) pass as the toolkit's own
// pointers, which both sides share.
extern "C" {
struct RendoPrinter;

// Asks for the printer (a QPrinter*); true when confirmed.
typedef bool (*RendoPrintDialog)(void* context, void* printer);

struct RendoPrintEntries {
  RendoPrinter* (*create)(void* parent);  // the parent is a QWidget*, or null
  void (*destroy)(RendoPrinter* printer);
  void (*set_dialog)(RendoPrinter* printer, RendoPrintDialog dialog, void* context);
  void (*set_prints_readings)(RendoPrinter* printer, bool readings);
  void (*set_scale_percent)(RendoPrinter* printer, int percent);
  bool (*show_print_dialog)(RendoPrinter* printer);
  bool (*start_doc)(RendoPrinter* printer, const char* name, size_t size);
  // NUL-terminated, kept until the printer's next call.
  const char* (*failure_text)(RendoPrinter* printer);
  int (*line_height)(RendoPrinter* printer);
  int (*page_width)(RendoPrinter* printer);
  int (*page_height)(RendoPrinter* printer);
  void (*start_page)(RendoPrinter* printer);
  void (*text_out)(RendoPrinter* printer, int x, int y, const char* text, size_t size);
  void (*reading_out)(RendoPrinter* printer, int x, int y, const char* text, size_t size,
                      bool guessed);
  void (*end_page)(RendoPrinter* printer);
  bool (*end_doc)(RendoPrinter* printer);
  int (*text_width)(RendoPrinter* printer, const char* text, size_t size);
};
}

inline constexpr char kPrintEntriesSymbol[] = "rendo_print_entries";
