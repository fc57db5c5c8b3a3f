/*
 * Forwards printing calls through a table of function pointers taken from a shared library,
 * holding the library's printer as an opaque pointer. ShowPrintDialog comes first, since it alone
 * creates that printer, through Loaded; StartDoc and the page and text calls use the one that
 * exists. Settings made before then wait in members and are handed over at creation, while later
 * ones are also passed on at once. If the library gives no table, the printer stays null, and
 * StartDoc and FailureText turn that into a reported failure.
 */
#include "print/qt_printer_module.h"

#include "media/module_loader.h"
#include "media/qt_module_problem.h"
#include "print/print_module_entries.h"
#include "res/ui_words.h"
#include "text/qt_cp932.h"
#include "text/qt_line_breaks.h"

namespace {

// Loaded once, on first use, and kept until the program ends.
const LoadedModule& Module() {
  static const LoadedModule module = LoadModule("rendo-print.so", kPrintEntriesSymbol);
  return module;
}

const RendoPrintEntries* Entries() { return EntriesOf<RendoPrintEntries>(Module()); }

}  // namespace

ModulePrinter::ModulePrinter(QWidget* parent) : parent_(parent) {}

ModulePrinter::~ModulePrinter() {
  // A non-null printer_ means the table was found when it was created, so the table needs no check
  // here. The module allocated the object, so the module frees it.
  if (printer_ != nullptr) Entries()->destroy(printer_);
}

RendoPrinter* ModulePrinter::Loaded() {
  // Without a table printer_ stays null, and a later call only looks at the static load result
  // again; the library is not loaded a second time.
  if (printer_ == nullptr && Entries() != nullptr) {
    printer_ = Entries()->create(parent_.data());
    PassDialog();
    Entries()->set_prints_readings(printer_, readings_);
    Entries()->set_scale_percent(printer_, scalePercent_);
  }
  return printer_;
}

bool ModulePrinter::AskDialog(void* self, void* printer) {
  // PassDialog registered this object's address as self, so the object must stay where it is while
  // the module's printer lives; the deleted copy operations keep to that.
  return static_cast<ModulePrinter*>(self)->dialog_(*static_cast<QPrinter*>(printer));
}

// The toolkit's dialog stays the module's own unless one has been set.
void ModulePrinter::PassDialog() {
  if (printer_ != nullptr && dialog_) Entries()->set_dialog(printer_, &AskDialog, this);
}

void ModulePrinter::SetDialog(QtPrinter::Dialog dialog) {
  dialog_ = std::move(dialog);
  PassDialog();
}

void ModulePrinter::SetPrintsReadings(bool readings) {
  readings_ = readings;
  if (printer_ != nullptr) Entries()->set_prints_readings(printer_, readings);
}

void ModulePrinter::SetScalePercent(int percent) {
  scalePercent_ = percent;
  if (printer_ != nullptr) Entries()->set_scale_percent(printer_, percent);
}

// Without the module the job goes on to fail at its start, which reports why.
bool ModulePrinter::ShowPrintDialog() {
  RendoPrinter* printer = Loaded();
  return printer == nullptr || Entries()->show_print_dialog(printer);
}

bool ModulePrinter::StartDoc(const std::string& name) {
  // Nothing is loaded here: if no printer was created before, the job simply does not start.
  return printer_ != nullptr && Entries()->start_doc(printer_, name.data(), name.size());
}

std::string ModulePrinter::FailureText() {
  if (printer_ != nullptr) return Entries()->failure_text(printer_);
  return ToCp932(ModuleProblem(Module(), ui_words::kPrintModule));
}

// From here down to TextWidth printer_ is used unchecked, so these calls are valid only once
// StartDoc has returned true.
int ModulePrinter::LineHeight() { return Entries()->line_height(printer_); }
int ModulePrinter::PageWidth() { return Entries()->page_width(printer_); }
int ModulePrinter::PageHeight() { return Entries()->page_height(printer_); }
void ModulePrinter::StartPage() { Entries()->start_page(printer_); }
void ModulePrinter::TextOut(int x, int y, const std::string& text) {
  Entries()->text_out(printer_, x, y, text.data(), text.size());
}
void ModulePrinter::ReadingOut(int x, int y, const std::string& text, bool guessed) {
  Entries()->reading_out(printer_, x, y, text.data(), text.size(), guessed);
}
void ModulePrinter::EndPage() { Entries()->end_page(printer_); }
bool ModulePrinter::EndDoc() { return Entries()->end_doc(printer_); }
int ModulePrinter::TextWidth(const std::string& text) {
  return Entries()->text_width(printer_, text.data(), text.size());
}
// The program's own text system knows where lines break: no call into the module.
std::vector<std::size_t> ModulePrinter::Opportunities(std::string_view text) {
  return QtLineBreakOpportunities(text);
}
