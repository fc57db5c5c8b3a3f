/*
 * Forwards the printer's methods to a QtPrinter made by a library that is loaded with dlopen.
 * Module() looks for the library and its entry point once for the whole process, and Loaded()
 * makes this object's printer on first need. Only ShowPrintDialog calls Loaded(), so it has to
 * come before StartDoc, and the drawing and measuring methods use printer_ without checking it.
 */
#include "print/qt_printer_module.h"

#include <dlfcn.h>

#include <filesystem>

#include "media/module_paths.h"
#include "res/qt_translation.h"
#include "res/ui_words.h"
#include "text/qt_cp932.h"

namespace {

using CreatePrinter = QtPrinter* (*)(QWidget*);

struct PrintModule {
  CreatePrinter createPrinter = nullptr;
  std::string error;
};

// Loaded once, on first use, and kept until the program ends.
const PrintModule& Module() {
  static const PrintModule module = [] {
    PrintModule loaded;
    // Remains the error only when there is no path to try; otherwise the last path's failure
    // replaces it.
    loaded.error = "the program's own place is not known";
    for (const std::filesystem::path& path :
         ModulePaths(RENDO_PRINT_MODULE, RENDO_MODULES_INSTALLED, RENDO_MODULES_PREFIXED)) {
      // RTLD_NOW resolves the library's functions at once, so an unresolved one fails here, with a
      // text from dlerror, and not in the middle of a job.
      void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
      if (handle == nullptr) {
        loaded.error = ::dlerror();
        continue;
      }
      loaded.createPrinter =
          reinterpret_cast<CreatePrinter>(::dlsym(handle, "rendo_create_printer"));
      if (loaded.createPrinter != nullptr) return loaded;
      loaded.error = "the print module lacks its entry point";
    }
    return loaded;
  }();
  return module;
}

}  // namespace

ModulePrinter::ModulePrinter(QWidget* parent) : parent_(parent) {}
ModulePrinter::~ModulePrinter() = default;

QtPrinter* ModulePrinter::Loaded() {
  if (!printer_) {
    const PrintModule& module = Module();
    if (module.createPrinter == nullptr) {
      loadError_ = module.error;
      return nullptr;
    }
    printer_.reset(module.createPrinter(parent_));
    // An empty dialog_ is not passed on, since it would replace the print dialog that QtPrinter
    // sets for itself.
    if (dialog_) printer_->SetDialog(dialog_);
    printer_->SetPrintsReadings(readings_);
  }
  return printer_.get();
}

void ModulePrinter::SetDialog(QtPrinter::Dialog dialog) {
  dialog_ = std::move(dialog);
  if (printer_) printer_->SetDialog(dialog_);
}

void ModulePrinter::SetPrintsReadings(bool readings) {
  // Kept as well as forwarded, so that a choice made before the printer exists reaches it in
  // Loaded().
  readings_ = readings;
  if (printer_) printer_->SetPrintsReadings(readings);
}

// Without the module the job goes on to fail at its start, which reports why.
bool ModulePrinter::ShowPrintDialog() {
  QtPrinter* printer = Loaded();
  return printer == nullptr || printer->ShowPrintDialog();
}

bool ModulePrinter::StartDoc(const std::string& name) {
  return printer_ && printer_->StartDoc(name);
}

std::string ModulePrinter::FailureText() {
  if (printer_) return printer_->FailureText();
  // With no printer, the reason is the one that Loaded() stored when ShowPrintDialog called it.
  return ToCp932(Tr(ui_words::kCannotPrint).arg(QString::fromLocal8Bit(loadError_.c_str())));
}

int ModulePrinter::LineHeight() { return printer_->LineHeight(); }
int ModulePrinter::PageWidth() { return printer_->PageWidth(); }
int ModulePrinter::PageHeight() { return printer_->PageHeight(); }
void ModulePrinter::StartPage() { printer_->StartPage(); }
void ModulePrinter::TextOut(int x, int y, const std::string& text) {
  printer_->TextOut(x, y, text);
}
void ModulePrinter::ReadingOut(int x, int y, const std::string& text) {
  printer_->ReadingOut(x, y, text);
}
void ModulePrinter::EndPage() { printer_->EndPage(); }
bool ModulePrinter::EndDoc() { return printer_->EndDoc(); }
int ModulePrinter::TextWidth(const std::string& text) { return printer_->TextWidth(text); }
